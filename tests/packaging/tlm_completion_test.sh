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
# Units of the chosen category after VALUE, for FROM and TO, also past other options.
expect $'Miles\nMillimeters\nMils' -c Length 1 Mil
expect "Kilometers" -c Length -p 3 1 Miles kilo
expect $'Nails\nNautical\\ leagues\nNautical\\ mile' -c Length -40 na
expect "Degrees" -c 'Plane\ Angle' 1 Deg
expect "Fathoms" --data "$data" -c Length 1 Fa
# The value itself and a third unit get nothing; neither does a unit without a category.
expect "" -c Length 1
expect "" -c Length 1 Miles Kilometers Y
expect "" 1 Mil
# An unknown category completes nothing and prints nothing.
expect "" -c Nonsense 1 Mi
expect "" -c Nonsense
# Options and precisions.
expect "--no-commas" --no
expect $'2\n3\n4\n5' -p ""
expect "--json" --js

if ((failures)); then
    echo "$failures completion cases failed"
    exit 1
fi
echo "all completion cases passed"
