#!/usr/bin/env bash
# The office commands at scale: COUNT generated diskettes of the sample application (every 25th
# with one planted failure), exported to CSV and to a new SQLite database, and verified.
# Prints one row per COUNT (wall time and peak memory of each command) and, for every COUNT,
# the checks: the CSV has COUNT + 1 lines, the database COUNT applications, and verify lists
# exactly the planted failures. Reports only; nothing here passes or fails on time.
# Usage: perf/office.sh [COUNT...]    (default 1000 10000 100000; build first)
#        OFFICE_WORK=DIR keeps the generated offices there (about 8 KB a diskette) for reruns.
set -euo pipefail
build=$(cd "${build:-$(dirname "$0")/../build}" && pwd)
data=$build/apps/zru
work=${OFFICE_WORK:-$(mktemp -d)}
[[ -n ${OFFICE_WORK:-} ]] || trap 'rm -rf "$work"' EXIT
counts=("$@")
[[ ${#counts[@]} -gt 0 ]] || counts=(1000 10000 100000)

# measure LABEL COMMAND...: runs it, keeps "seconds peak-MB" in $figure (the exit status is ignored).
measure() {
    local start end peak
    start=$(date +%s.%N)
    peak=$( { /usr/bin/time -f %M "$@" 2>&1 >/dev/null || true; } | tail -1)
    end=$(date +%s.%N)
    figure=$(awk -v s="$start" -v e="$end" -v k="$peak" 'BEGIN { printf "%6.2f s %5.0f MB", e - s, k / 1024 }')
}

echo "host: $(nproc) CPUs, load average $(cut -d' ' -f1-3 /proc/loadavg)"
printf '| %9s | %-18s | %-18s | %-18s |\n' diskettes "export .csv" "export .sqlite" "verify"
printf '|%s|%s|%s|%s|\n' ----------- -------------------- -------------------- --------------------
checks=()
for count in "${counts[@]}"; do
    dir=$work/$count
    if [[ ! -f $dir/office/planted.csv ]]; then
        mkdir -p "$dir"
        (cd "$dir" && "$build/office_generate" office "$count" 25)
    fi
    cd "$dir"
    rm -f office.csv office.sqlite failures.csv
    measure "$build/tovdata" export "$data" office --to office.csv; csv=$figure
    measure "$build/tovdata" export "$data" office --to office.sqlite; sqlite=$figure
    measure "$build/tovdata" verify "$data" office --to failures.csv; verify=$figure
    printf '| %9d | %-18s | %-18s | %-18s |\n' "$count" "$csv" "$sqlite" "$verify"
    planted=$(tail -n +2 failures.csv | tr -d '\r' | cut -d, -f1,2,3,7 | sort | diff -q - office/planted.csv >/dev/null &&
              echo "exactly the $(wc -l < office/planted.csv) planted failures" || echo "NOT the planted failures")
    checks+=("$count diskettes: CSV $(wc -l < office.csv) lines, sqlite $(sqlite3 office.sqlite 'select count(*) from applications') applications, verify lists $planted")
done
printf '%s\n' "${checks[@]}"
