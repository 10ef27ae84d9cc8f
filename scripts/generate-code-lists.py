#!/usr/bin/python3
"""Writes the factory telephone code lists from Debian's packages.

    resources/data/areacodes_install.txt     North American area codes = state, province,
                                             territory or country each serves
    resources/data/countrycodes_install.txt  international calling codes = country

Run it by hand when the data should be refreshed (it is not part of the build):

    apt-get install python3-phonenumbers iso-codes
    scripts/generate-code-lists.py [OUTPUT_FOLDER]

The data comes from python3-phonenumbers (its region metadata and English geocoding data)
and iso-codes (ISO 3166 names of countries, states and provinces). The files are name=value
lists, one entry a line, CR LF line ends, UTF-8, with a comment line first that says where
the data came from and when it was made.
"""

import collections
import datetime
import json
import os
import re
import subprocess
import sys

try:
    import phonenumbers
    from phonenumbers import PhoneMetadata
    from phonenumbers.geodata import GEOCODE_DATA
except ImportError:
    sys.exit("python3-phonenumbers is missing: apt-get install python3-phonenumbers "
             "(and run this script with Debian's /usr/bin/python3)")

ISO_FOLDER = "/usr/share/iso-codes/json"

# Calling codes that belong to no country (region "001" in the metadata), named as the ITU
# assigns them; the packages carry the codes but not these names.
NON_GEOGRAPHIC_SERVICES = {
    800: "International Freephone Service",
    808: "International Shared Cost Service",
    870: "Inmarsat",
    878: "Universal Personal Telecommunications",
    881: "Global Mobile Satellite System",
    882: "International Networks",
    883: "International Networks",
    888: "Telecommunications for Disaster Relief",
    979: "International Premium Rate Service",
}

# Regions the metadata knows that ISO 3166-1 does not list.
REGIONS_OUTSIDE_ISO = {
    "AC": "Ascension Island",
    "TA": "Tristan da Cunha",
    "XK": "Kosovo",
}

# Geocoding texts that name a state or province in another way than ISO 3166-2 does.
SUBDIVISION_ALIASES = {
    "Washington D.C.": ["DC"],
    "Washington State": ["WA"],
    "Philadelphia": ["PA"],
}

# Non-geographic North American codes, by the kind of number the metadata accepts there.
NANP_SERVICES = [
    ("toll_free", "Toll free"),
    ("premium_rate", "Premium rate"),
    ("personal_number", "Personal communications services"),
    ("voip", "Non-geographic services"),
]

SUBSCRIBER_SAMPLES = ("000000", "555555", "123456", "999999", "200000", "100000", "876543")


def package_version(package):
    try:
        return subprocess.run(["dpkg-query", "-W", "-f=${Version}", package],
                              capture_output=True, text=True, check=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return "unknown"


def load_iso_names():
    try:
        with open(os.path.join(ISO_FOLDER, "iso_3166-1.json"), encoding="utf-8") as f:
            countries = json.load(f)["3166-1"]
        with open(os.path.join(ISO_FOLDER, "iso_3166-2.json"), encoding="utf-8") as f:
            subdivisions = json.load(f)["3166-2"]
    except OSError:
        sys.exit("iso-codes is missing: apt-get install iso-codes")
    country_names = {c["alpha_2"]: c.get("common_name", c["name"]) for c in countries}
    country_names.update(REGIONS_OUTSIDE_ISO)
    subdivision_names = {s["code"]: s["name"] for s in subdivisions
                         if s["code"][:3] in ("US-", "CA-")}
    return country_names, subdivision_names


def accepts_area_code(description, area_code):
    """Whether a kind of number of a region takes some number with this area code."""
    if description is None or description.national_number_pattern is None:
        return False
    pattern = re.compile("(?:" + description.national_number_pattern + ")$")
    return any(pattern.match(area_code + first + rest)
               for first in "23456789" for rest in SUBSCRIBER_SAMPLES)


def nanp_region_area_codes():
    """Area code -> region, for the regions of +1 other than the United States and Canada
    (their metadata names the area codes as leading digits)."""
    codes = {}
    for region in phonenumbers.COUNTRY_CODE_TO_REGION_CODE[1]:
        leading = PhoneMetadata.metadata_for_region(region).leading_digits
        if region in ("US", "CA") or not leading:
            continue
        pattern = re.compile("(?:" + leading + ")$")
        for n in range(200, 1000):
            if pattern.match(str(n)):
                codes[str(n)] = region
    return codes


_geocoding_texts = None


def nanp_geocoding_texts():
    """Area code -> the English geocoding texts of its number prefixes."""
    global _geocoding_texts
    if _geocoding_texts is None:
        _geocoding_texts = collections.defaultdict(list)
        for prefix, texts in GEOCODE_DATA.items():
            if prefix.startswith("1") and len(prefix) >= 4 and "en" in texts:
                _geocoding_texts[prefix[1:4]].append(texts["en"])
    return _geocoding_texts


def subdivisions_of(area_code, country, subdivision_names):
    """The states or provinces an area code serves, from the geocoding texts of its numbers:
    the text of the whole area code when it names them, else every one that at least a tenth
    of its numbers name."""
    by_name = {name: code.split("-")[1] for code, name in subdivision_names.items()
               if code.startswith(country + "-")}

    def named(text):
        if text in SUBDIVISION_ALIASES:
            return SUBDIVISION_ALIASES[text]
        parts = text.split("/")
        if all(part in by_name for part in parts):
            return [by_name[part] for part in parts]
        match = re.search(r", ([A-Z]{2})$", text)
        if match and f"{country}-{match.group(1)}" in subdivision_names:
            return [match.group(1)]
        return []

    whole = GEOCODE_DATA.get("1" + area_code, {}).get("en")
    if whole and named(whole):
        found = named(whole)
    else:
        counts = collections.Counter()
        for text in nanp_geocoding_texts().get(area_code, []):
            counts.update(named(text))
        total = sum(counts.values())
        found = [code for code, n in counts.most_common() if n * 10 >= total]
    return [subdivision_names[f"{country}-{code}"] for code in found]


def joined(names):
    """"A", "A and B", "A, B and C"."""
    return names[0] if len(names) == 1 else ", ".join(names[:-1]) + " and " + names[-1]


def area_code_entries(country_names, subdivision_names):
    regions = nanp_region_area_codes()
    metadata = {region: PhoneMetadata.metadata_for_region(region) for region in ("US", "CA")}
    entries = []
    for n in range(200, 1000):
        code = str(n)
        if code in regions:
            entries.append((code, country_names[regions[code]]))
            continue
        countries = [region for region in ("US", "CA")
                     if accepts_area_code(metadata[region].fixed_line, code)
                     or accepts_area_code(metadata[region].mobile, code)]
        if countries:
            places = subdivisions_of(code, countries[0], subdivision_names)
            if not places:
                sys.exit(f"area code {code}: no state or province found in the geocoding data")
            entries.append((code, joined(places)))
            continue
        for kind, label in NANP_SERVICES:
            takers = [region for region in ("US", "CA")
                      if accepts_area_code(getattr(metadata[region], kind), code)]
            if takers:
                where = "" if len(takers) == 2 else " (" + country_names[takers[0]] + ")"
                entries.append((code, label + where))
                break
    return entries


def country_code_entries(country_names):
    """One entry a country: the United States and Canada under 1, the other countries of +1
    under 1 and their area code, every other code once for each country that shares it."""
    entries = []
    nanp_regions = nanp_region_area_codes()
    for code, regions in sorted(phonenumbers.COUNTRY_CODE_TO_REGION_CODE.items()):
        if regions == ("001",):
            entries.append((str(code), NON_GEOGRAPHIC_SERVICES[code]))
            continue
        for region in regions:
            if code == 1 and region not in ("US", "CA"):
                continue
            entries.append((str(code), country_names[region]))
        if code == 1:
            for area_code, region in sorted(nanp_regions.items()):
                entries.append((f"1 {area_code}", country_names[region]))
    return entries


def write_list(path, comment, entries):
    lines = ["; " + comment] + [f"{name}={value}" for name, value in entries]
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write("\r\n".join(lines) + "\r\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "resources", "data")
    country_names, subdivision_names = load_iso_names()
    source = (f"from python3-phonenumbers {package_version('python3-phonenumbers')} and "
              f"iso-codes {package_version('iso-codes')} by scripts/generate-code-lists.py "
              f"on {datetime.date.today().isoformat()}")
    areas = area_code_entries(country_names, subdivision_names)
    countries = country_code_entries(country_names)
    write_list(os.path.join(folder, "areacodes_install.txt"),
               "North American area codes and what each serves, " + source, areas)
    write_list(os.path.join(folder, "countrycodes_install.txt"),
               "International calling codes and their countries, " + source, countries)
    print(f"{len(areas)} area codes, {len(countries)} country code entries")


if __name__ == "__main__":
    main()
