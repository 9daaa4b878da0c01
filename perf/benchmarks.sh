#!/usr/bin/env bash
# The engine-side figures, from the Google Benchmark programs of bench/ (headless console, no
# terminal): one typed key, F6 over the whole sample, one pick-list key in lists of 10, 8191 and
# 1,000,000 entries, the essay's text work and a print job. CPU time per operation.
# Usage: perf/benchmarks.sh
set -euo pipefail
build=${build:-$(dirname "$0")/../build}

# quote PROGRAM FILTER LABEL COLUMN: one row per benchmark matched; COLUMN is "cpu" for the CPU
# time of one iteration, "items" for one item of a batch (1 / items_per_second), or the name of
# a counter holding seconds per item (per_key).
quote() {
    local program=$build/$1 filter=$2 label=$3 column=$4
    [[ -x $program ]] || { printf '| %-48s | %-28s | %14s |\n' "$label" "(no $1)" "-"; return; }
    "$program" --benchmark_filter="$filter" --benchmark_min_time=0.5 --benchmark_format=csv 2>/dev/null |
        awk -F, -v label="$label" -v column="$column" '
            NR == 1 { for (i = 1; i <= NF; i++) { gsub(/"/, "", $i); index_of[$i] = i }; next }
            {
                name = $1; gsub(/"/, "", name)
                if (column == "cpu") {
                    value = $(index_of["cpu_time"]); unit = $(index_of["time_unit"])
                    scale = unit == "ns" ? 1e-9 : unit == "us" ? 1e-6 : unit == "ms" ? 1e-3 : 1
                    seconds = value * scale
                } else if (column == "items") seconds = 1 / $(index_of["items_per_second"])
                else seconds = $(index_of[column])
                text = seconds < 1e-6 ? sprintf("%.0f ns", seconds * 1e9) : seconds < 1e-3 ? sprintf("%.1f us", seconds * 1e6) : sprintf("%.2f ms", seconds * 1e3)
                printf "| %-48s | %-28s | %14s |\n", label, name, text
            }'
}

echo "Benchmarks (bench/, CPU time per operation):"
printf '| %-48s | %-28s | %14s |\n' figure benchmark time
printf '|%s|%s|%s|\n' "--------------------------------------------------" "------------------------------" "----------------"
quote bench_engine '^BM_TypedKey$' "one typed key (edit line and field echo)" per_key
quote bench_engine '^BM_PageEntry$' "page change (PgDn: read, paint, fill a page)" items
quote bench_validation '^wholeCheckOfTheSample/1$' "F6 over the whole sample, every answer good" cpu
quote bench_validation '^wholeCheckOfTheSample/0$' "F6 over the unanswered sample, every stop passed" cpu
quote bench_pick_list '^PickListKey/' "one pick-list key (list of N entries)" per_key
quote bench_pick_list '^PickListOpen/' "pick list opens (list of N entries)" cpu
quote bench_essay '^wordCount$' "essay word count" cpu
quote bench_printing '^BM_PrintJobAllOfTheAbove$' "print job: 4 templates of 60 lines" cpu
