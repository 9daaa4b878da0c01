#!/usr/bin/env bash
# Builds the fuzz tree and runs every fuzz target briefly over its seed corpus.
#
#   bash fuzz/run-smoke.sh              # 10 s per reader target, 4 s per tour target, several at a time
#   FUZZ_SECONDS=600 FUZZ_TOUR_SECONDS=60 bash fuzz/run-smoke.sh   # a longer run
#   FUZZ_TARGETS="read_stats entry" bash fuzz/run-smoke.sh
#
# The reader targets (fuzz_read_*, fuzz_compile) hand their bytes straight to one reader and run
# thousands of inputs a second; the tour targets (every other) run whole programs, a few
# hundred a second at best, and get fewer seconds so that the smoke run stays short on CI.
# fuzz/target-options.sh gives each target its dictionary (fuzz/dictionaries/<target>.dict) and
# its longest input (fuzz/max-lengths.txt), alike in this run and in fuzz/run-long.sh.
#
# Seeds: fuzz/corpus/<target>/ is (re)seeded from the compiled sample each time; what the
# fuzzers add stays there (not committed). A crash, a hang (-timeout) or an allocation beyond
# the limits leaves its input in build-fuzz/artifacts/ and fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
source fuzz/target-options.sh

seconds="${FUZZ_SECONDS:-10}"
tour_seconds="${FUZZ_TOUR_SECONDS:-4}"
cores=$(nproc)
jobs="${FUZZ_JOBS:-$(( cores > 16 ? 8 : cores > 2 ? (cores + 1) / 2 : cores ))}"
started=$SECONDS

tools/system-packages.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

corpus=fuzz/corpus
artifacts=build-fuzz/artifacts
logs=build-fuzz/fuzz-logs
mkdir -p "$corpus" "$artifacts" "$logs"
build-fuzz/write_fuzz_seeds "$corpus" >/dev/null

if [[ -n "${FUZZ_TARGETS:-}" ]]; then
  read -r -a targets <<<"$FUZZ_TARGETS"
else
  targets=()
  for binary in build-fuzz/fuzz_*; do
    [[ -x "$binary" && -f "$binary" ]] && targets+=("${binary#build-fuzz/fuzz_}")
  done
fi

is_reader() { [[ "$1" == read_* || "$1" == compile ]]; }
export -f is_reader

run_one() {
  local target="$1" seconds="$2" tour_seconds="$3" corpus="$4" artifacts="$5" logs="$6"
  is_reader "$target" || seconds="$tour_seconds"
  local options
  mapfile -t options < <(target_options "$target")
  mkdir -p "$corpus/$target"
  if build-fuzz/"fuzz_$target" "$corpus/$target" "${options[@]}" \
       -max_total_time="$seconds" -rss_limit_mb=2048 -malloc_limit_mb=256 -timeout=10 \
       -print_final_stats=1 -artifact_prefix="$artifacts/$target-" >"$logs/$target.log" 2>&1; then
    local runs
    runs=$(awk '/^stat::number_of_executed_units:/ { n = $2 } END { print n ? n : 0 }' "$logs/$target.log")
    printf 'fuzz_%-22s ok %10s executions in %3ss (%s/s)\n' "$target" "$runs" "$seconds" "$(( runs / seconds ))"
  else
    echo "fuzz_$target: FAILED (see $logs/$target.log and $artifacts/)"
    grep -m3 -E 'ERROR|SUMMARY|Test unit written' "$logs/$target.log" | sed 's/^/    /'
    return 1
  fi
}
export -f run_one target_options

status=0
printf '%s\n' "${targets[@]}" |
  xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$tour_seconds" "$corpus" "$artifacts" "$logs" |
  tee "$logs/summary.txt" || status=1
if [[ $status -ne 0 ]]; then
  echo "fuzz smoke run: some targets failed"
  exit 1
fi
# A reader target is meant to reach 100,000 executions in 10 s on a core of its own; fewer on
# a loaded machine is worth a look, not a failure.
slow=$(awk '$1 ~ /^fuzz_(read_|compile$)/ && $2 == "ok" && $3 < 100000 * '"$seconds"' / 10 { printf " %s", $1 }' "$logs/summary.txt")
[[ -z "$slow" ]] || echo "reader targets below 10,000 executions a second (load $(cut -d' ' -f1 /proc/loadavg)):$slow"
echo "fuzz smoke run: ${#targets[@]} targets, $jobs at a time, $(( SECONDS - started )) s, no crash, no hang"
