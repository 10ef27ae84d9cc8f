#!/usr/bin/env bash
# Runs tlm's bash completion against the built tlm: completes each command line of the table
# and compares the candidates offered.
#   $1  the completion script   $2  the folder holding the built tlm
set -uo pipefail
source "$1"
PATH="$2:$PATH"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
failures=0

# expect CANDIDATES WORD...: completing the last WORD of "tlm WORD..." offers CANDIDATES, one a
# line (an empty last WORD starts a new word).
expect() {
    local expected=$1 actual
    shift
    COMP_WORDS=(tlm "$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    # The completion function's own output would show up here too: it must print nothing.
    actual=$( { _tlm; printf '%s\n' "${COMPREPLY[@]}"; } 2>&1)
    if [[ $actual != "$expected" ]]; then
        printf 'FAIL: tlm completion of "tlm %s"\n  expected: %q\n  actual:   %q\n' \
            "$*" "$expected" "$actual"
        failures=$((failures + 1))
    fi
}

# Categories after -c, --category and --list, any case; names with blanks come back quoted.
expect "Length" -c Len
expect "Length" --category len
expect 'Plane\ Angle' --list pl
expect $'Custom\nCurrency' -c Cu
# After VALUE, every word is a unit: the names tlm accepts, catalogue names first, then the
# symbols and aliases of the chosen category, in any case, also past other options.
expect $'Miles\nMillimeters\nMils\nmile\nmillimeter\nmillimetre\nmillimetres\nmil' -c Length 1 Mil
expect $'Kilometers\nkm\nkilometer\nkilometre\nkilometres' -c Length -p 3 1 Miles k
expect $'Nails\nNautical\ leagues\nNautical\ mile\nnail\nnautical\ league\nnautical\ miles' \
    -c Length -40 na
expect $'Degrees\ndeg\ndegree' -c 'Plane\ Angle' 1 De
expect $'Fathoms\nfathom' --data "$data" -c Length 1 Fa
expect $'°C\n°F\n°K\n°R\n°Ra' -c temp 1 °
expect $'Yards\nyd\nyard' -c Length 1 Miles to y
# Without a category, every category's names.
expect $'Mach\nmach\ number' 1 mac
# The value itself gets nothing.
expect "" -c Length 1
# An unknown category completes nothing and prints nothing.
expect "" -c Nonsense 1 Mi
expect "" -c Nonsense
# Options and their values.
expect "--no-commas" --no
expect $'2\n3\n4\n5' -p ""
expect "--json" --js
expect "--british" --br
expect $'1\n10\n11\n12\n13\n14\n15\n16\n17' --sig 1
expect "-" --query ""

# Names from the user's files: offered whole and quoted, never globbed or split, and only
# those tlm accepts; names with control characters are not offered at all.
printf 'UPDATED=today\r\nUS Dollars, 1.0\r\n*, 2.0\r\n/etc/pass*, 3.0\r\nCtl\001Red, 4.0\r\n' \
    >"$data/tlm_curr.txt"
printf '//\r\nInch,2.54,Centimeter\r\nInch,0.0833,Foot\r\nPint glass,0.5,Liter\r\n' \
    >"$data/tlm_cust.txt"
expect $'US\\ Dollars\n\\*\n/etc/pass\\*\nUSD' --data "$data" -c Currency 1 ""
expect '/etc/pass\*' --data "$data" -c Currency 1 /e
# Custom: the source units, then the units the chosen source converts to.
expect $'Inch\nCentimeter\nFoot\nPint\\ glass\nLiter' --data "$data" -c Custom 1 ""
expect $'Centimeter\nFoot' --data "$data" -c Custom 1 Inch ""
expect "Centimeter" --data "$data" -c Custom 1 inch to c
expect 'Liter' --data "$data" -c Custom 1 'Pint\ glass' ""
expect "" --data "$data" -c Custom 1 Yard ""
# The same under nullglob and failglob.
shopt -s nullglob
expect $'US\\ Dollars\n\\*\n/etc/pass\\*\nUSD' --data "$data" -c Currency 1 ""
expect "Length" -c Len
shopt -u nullglob
shopt -s failglob
expect $'\\*' --data "$data" -c Currency 1 "*"
shopt -u failglob

if ((failures)); then
    echo "$failures completion cases failed"
    exit 1
fi
echo "all completion cases passed"
