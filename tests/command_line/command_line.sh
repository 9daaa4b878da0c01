#!/usr/bin/env bash
# The command line of the three programs: help and version in both spellings, on standard
# output with status 0; a wrong word is a usage error with status 2 on standard error.
# tovdata check: status 1 for errors only, its notes come after them; a clean one says "ok: ...".
#   command_line.sh TOVZRU95 ZRUESSAY TOVDATA PROGRAM-DISKETTE
set -uo pipefail

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# expect STATUS STDOUT-PATTERN STDERR-PATTERN COMMAND...: a pattern of "" asks for no output.
expect() {
    local status=$1 out_pattern=$2 err_pattern=$3
    shift 3
    local out err got
    out=$("$@" 2>/tmp/command_line_err.$$ </dev/null)
    got=$?
    err=$(cat /tmp/command_line_err.$$)
    rm -f /tmp/command_line_err.$$
    [[ $got -eq $status ]] || fail "$*: status $got, not $status"
    if [[ -z $out_pattern ]]; then [[ -z $out ]] || fail "$*: standard output '$out'"
    else [[ $out == *$out_pattern* ]] || fail "$*: standard output '$out' lacks '$out_pattern'"; fi
    if [[ -z $err_pattern ]]; then [[ -z $err ]] || fail "$*: standard error '$err'"
    else [[ $err == *$err_pattern* ]] || fail "$*: standard error '$err' lacks '$err_pattern'"; fi
}

for program in "$1" "$2" "$3"; do
    name=$(basename "$program")
    for help in -h --help; do expect 0 "sage" "" "$program" "$help"; done
    for version in -V --version; do expect 0 "$name 1." "" "$program" "$version"; done
done
for program in "$1" "$2"; do expect 2 "" "unknown option --bogus" "$program" --bogus; done
expect 2 "" "usage: tovdata" "$3" bogus
expect 2 "" "usage: tovdata" "$3"

work=$(mktemp -d "${TMPDIR:-/tmp}/tov-command-line-XXXXXX")
trap 'rm -rf "$work"' EXIT
cp -r "$4" "$work/data"
# A worker count that is not a plain number is a usage error, not a run of four billion workers.
for jobs in -1 2x; do expect 2 "" "usage:" "$3" export "$work/data" "$work" --to "$work/out.csv" --jobs "$jobs"; done
expect 0 "ok: 17 pages, 396 fields, 46 files" "" "$3" check "$work/data"
sed -i '2s/.*/10\r/' "$work/data/CODE150I.ZRU"   # the country list shows 9 of its entries
expect 0 "ok: 17 pages" "CODE150I.ZRU:2: note: recordCount 10" "$3" check "$work/data"
rm "$work/data/BROWSE.ZRU"
expect 1 "" "BROWSE.ZRU: missing"$'\n'"CODE150I.ZRU:2: note:" "$3" check "$work/data"

((failures == 0)) && echo "ok: the command lines"
exit $((failures > 0))
