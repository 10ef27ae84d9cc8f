/*
 * Holds the complete help text as one constant and hands out a view of it. Nothing is computed or
 * filled in: defaults, ranges and exit codes appear as plain words, so a change to the matching
 * code or constant has to be repeated here by hand. Examples are the 5 decimal places and the
 * grouping default of TlmEnvironment, the exit statuses 0 to 3 of the kExit constants, and the
 * name matching rules that matchUnitName and resolveUnits carry out.
 */
#include "cli/usage_text.h"

namespace tallimer {

// The view refers to a string literal, which lives as long as the program, so callers may keep it
// and need not free or copy it. Its size counts bytes, not characters: signs such as the degree
// and euro signs take more than one byte in UTF-8, so the size is no measure of the width on
// screen.
std::string_view tlmUsageText() {
    // In a raw literal, backslashes and quotes stand for themselves: the printf example shows \n
    // as two characters, and line breaks and leading blanks print as typed here. The text starts
    // right after the opening parenthesis, so there is no blank first line, and it ends with a
    // line break. A closing parenthesis directly followed by a double quote would end the literal
    // early. The sample results follow from the rules they illustrate: 180 cm is 70.866 in, which
    // is 5 ft (60 in) and 10.87 in at two places; 2.5 miles times 1.609344 is 4.02336.
    return R"(Usage: tlm [OPTIONS] VALUE FROM TO
       tlm [OPTIONS] QUERY...         ("10 km to mi", 1 mi km ft, 5 ft 3 in cm)
       tlm [OPTIONS] - FROM TO        (values from standard input, one a line)
       tlm [OPTIONS] --all VALUE FROM (VALUE in every unit of FROM's category)
       tlm [OPTIONS] --query -        (queries from standard input, one a line)
       tlm --list [CATEGORY]
       tlm --update [--timeout SECONDS] [URL]
       tlm --help

Converts VALUE from unit FROM to unit TO and prints the result as the Tallimer
converter shows it: at most 13 characters, with the chosen decimal places where
they fit, fewer where they do not, and exponent notation (1.000000e-006) as the
last resort.

VALUE is read like the converter's value box: leading blanks, an optional sign,
digits with an optional decimal point, an optional exponent (e or E); reading
stops at the first character that does not fit, and text that is not a number
counts as 0. With grouping on, commas are removed first (1,234.5 is 1234.5);
with it off, a comma ends the number. A negative VALUE may be given as is (-40).
VALUE "-" reads one value text per line from standard input and prints one
result line each.

FROM and TO name units, ignoring case: an exact unit name first, otherwise the
start of exactly one unit name ("kilom" for "Kilometers"). Quote names with
blanks. Without -c, both must resolve within one category; where several
categories fit, the one where both names match exactly wins. Currency units
are the rows of tlm_curr.txt; for Custom, FROM is the source unit and TO the
destination unit of one conversion of tlm_cust.txt (tlm --list Custom).

A QUERY is typed as it is said, in one argument or several: a value, its unit,
then the targets. Units go by their names as above, by symbols and aliases
(km, mi, ft, in, sqft, l, gal, oz, lb, kg, °C, F, K, mph, km/h, kWh, N·m, psi,
MB ...; case counts only where it carries meaning: mm/Mm, K/k, B/b) and, for
Currency, by ISO code or symbol (USD, eur, $, €, £, ¥). "to", "in", "as",
"into", "->" or "=" may stand before the targets; several targets print one
"unit<TAB>result" line each ("1 mi to km, ft"). Values may be fractions (1/2,
1 3/8) and mixed units (5 ft 3 in, 5'3"); "ft;in" or "to ft in" asks for a
mixed result (5 ft 10.87 in) in Length, Weight, Fluids and Volume. A shared
name is read as the rest of the query suggests; US before British units unless
--british or the other unit is British. No target: every unit, as --all. An
unknown name is answered with the nearest names. VALUE FROM TO that the rules
above for FROM and TO answer keeps that answer.

Options:
  -c, --category NAME   look both units up in this category only; NAME is the
                        full name or the short label, any case ("Length", "len")
  -p, --precision N     decimal places, 2 to 5 (default: the stored setting,
                        else 5)
      --commas          group digits with commas, in the result and when
                        reading VALUE
      --no-commas       no grouping (the default unless the stored setting
                        says otherwise)
      --sig N           results to N significant digits, 1 to 17, in plain or
                        exponent form as needed (6.21)
      --exact           results in the shortest text that reads back as the
                        same number (6.2137119223733395)
      --british         gal, pt, qt, cup, mpg ... mean the British units
      --vat NAME        Currency only: also print the value with the VAT rate
                        NAME of vat.txt added, on a second line (with "-",
                        after a tab on each result line)
      --data DIR        the folder of the data files (tlm_curr.txt,
                        tlm_cust.txt, vat.txt) instead of the installed one
      --registry FILE   the settings file instead of $TALLIMER_REGISTRY or
                        ~/.config/tallimer/registry.reg; tlm only reads it
  -v, --verbose         also print the target unit's note on a second line
                        (with "-", once after all results; with --all, after
                        a tab on each line)
      --all             print VALUE in every unit of FROM's category, one
                        "unit<TAB>result" line each in converter order (for
                        Custom: every conversion from FROM); no TO is given
      --json            print each result as one line of JSON: category,
                        value (the number read; null when not finite), from,
                        to, result (null when there is none), with_vat (with
                        --vat) and note; for single, "-", --all and query
                        results. A refusal is one line on standard output:
                        {"error":...,"candidates":[{"unit":...,"category":...}]}
      --query -         answer one query a line from standard input, one line
                        each: the result, "unit<TAB>result" pairs for several
                        targets, or "error<TAB>message"
      --names [CATEGORY [FROM]]
                        print the names tlm accepts for units (names, symbols,
                        aliases), one a line, for shell completion; for Custom
                        the source units, or with FROM its destinations
      --list [CATEGORY] print the category names, or the unit names of one
                        category in converter order, one a line
      --update [URL]    fetch a new currency file and install it as the data
                        folder's tlm_curr.txt (URL: the stored update URL when
                        not given, by default the European Central Bank's
                        daily euro reference rates, which are converted into
                        a currency file); http:// and https:// addresses. The
                        old file stays when the new one is refused
      --timeout SECONDS with --update: give the download up after SECONDS
                        (1 to 86400; default 120)
  -h, --help            print this text
  --                    end of options

Exit status: 0 on success, 2 for a usage error, a unit or category that is
unknown, ambiguous or in another category (the candidates are listed on
standard error), a VALUE that is no finite number (1e400) or, with --query -,
any query that failed, 1 when writing the output failed, 3 when --update failed
(the message with the failing step is on standard error).

Examples:
  tlm -c Length 1 Miles Kilometers                 prints 1.60934
  tlm 100 "degrees celcius" "degrees fahrenheit"   prints 212.00000
  tlm -p 2 --commas 1234567 "Square meters" Acres  prints 305.07
  printf '1\n2.5\n' | tlm - miles kilom            prints 1.60934 and 4.02336
  tlm -c Currency --vat Standard 100 Euro "US Dollars"
  tlm --update https://example.org/rates/tlm_curr.txt   (e.g. from cron)
  tlm --all 1 Miles                                Miles in every Length unit
  tlm --json -c Length 1 Miles Kilometers
      {"category":"Length","value":1,"from":"Miles","to":"Kilometers",
       "result":"1.60934","note":""}
  tlm 10 km mi                                     prints 6.21371
  tlm "1 mi to km, ft"                             one line per target
  tlm -p 2 180 cm "ft;in"                          prints 5 ft 10.87 in
  tlm 100 USD in EUR
)";
}

}  // namespace tallimer
