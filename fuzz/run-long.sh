#!/usr/bin/env bash
# The long run: every reader target (or those named) for a number of executions, several at a
# time, each over its own corpus, which is kept. Prints a table of executions, seconds and
# executions a second per target.
#
#   bash fuzz/run-long.sh                                     # 10^7 executions per reader target
#   FUZZ_RUNS=1000000 FUZZ_TARGETS="read_stats" bash fuzz/run-long.sh
#   FUZZ_CORPUS=/srv/tov-corpus FUZZ_JOBS=14 nice bash fuzz/run-long.sh
#
# Not for CI (hours on two cores). The corpus root defaults to fuzz/corpus/ (not committed) and
# is seeded first; logs go to build-fuzz/long-logs/, a crash's input to build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
source fuzz/target-options.sh

runs="${FUZZ_RUNS:-10000000}"
corpus="${FUZZ_CORPUS:-fuzz/corpus}"
cores=$(nproc)
jobs="${FUZZ_JOBS:-$(( cores > 2 ? cores - 1 : 1 ))}"
logs=build-fuzz/long-logs
artifacts=build-fuzz/artifacts

tools/system-packages.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
mkdir -p "$corpus" "$logs" "$artifacts"
build-fuzz/write_fuzz_seeds "$corpus" >/dev/null

if [[ -n "${FUZZ_TARGETS:-}" ]]; then
  read -r -a targets <<<"$FUZZ_TARGETS"
else
  targets=(compile)
  for binary in build-fuzz/fuzz_read_*; do
    [[ -x "$binary" && -f "$binary" ]] && targets+=("${binary#build-fuzz/fuzz_}")
  done
fi

run_one() {
  local target="$1" runs="$2" corpus="$3" logs="$4" artifacts="$5"
  local options started=$SECONDS
  mapfile -t options < <(target_options "$target")
  mkdir -p "$corpus/$target"
  if build-fuzz/"fuzz_$target" "$corpus/$target" "${options[@]}" -runs="$runs" \
       -rss_limit_mb=2048 -malloc_limit_mb=256 -timeout=10 -print_final_stats=1 \
       -artifact_prefix="$artifacts/$target-" >"$logs/$target.log" 2>&1; then
    local done seconds=$(( SECONDS - started ))
    done=$(awk '/^stat::number_of_executed_units:/ { n = $2 } END { print n ? n : 0 }' "$logs/$target.log")
    printf '| `%s` | %s | %s | %s |\n' "$target" "$done" "$seconds" "$(( done / (seconds > 0 ? seconds : 1) ))"
  else
    echo "| \`$target\` | FAILED: see $logs/$target.log and $artifacts/ | | |"
    return 1
  fi
}
export -f run_one target_options

echo "| target | executions | seconds | per second |"
echo "|---|---:|---:|---:|"
status=0
printf '%s\n' "${targets[@]}" |
  xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$runs" "$corpus" "$logs" "$artifacts" || status=1
exit $status
