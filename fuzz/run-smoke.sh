#!/usr/bin/env bash
# Builds the fuzz tree and runs every fuzz target briefly over its seed corpus.
#
#   bash fuzz/run-smoke.sh              # about 10 s per target, several at a time
#   FUZZ_SECONDS=600 bash fuzz/run-smoke.sh   # the longer run of the README
#   FUZZ_TARGETS="stats entry" bash fuzz/run-smoke.sh
#
# Seeds: fuzz/corpus/<target>/ is (re)seeded from the compiled sample each time; what the
# fuzzers add stays there (not committed). A crash, a hang (-timeout) or an allocation beyond
# the limits leaves its input in build-fuzz/artifacts/ and fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-10}"
jobs="${FUZZ_JOBS:-$(( $(nproc) > 16 ? 8 : ($(nproc) + 1) / 2 ))}"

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

run_one() {
  local target="$1" seconds="$2" corpus="$3" artifacts="$4" logs="$5"
  mkdir -p "$corpus/$target"
  if build-fuzz/"fuzz_$target" "$corpus/$target" \
       -max_total_time="$seconds" -rss_limit_mb=2048 -malloc_limit_mb=256 -timeout=10 \
       -print_final_stats=1 -artifact_prefix="$artifacts/$target-" >"$logs/$target.log" 2>&1; then
    local runs
    runs=$(awk '/^stat::number_of_executed_units:/ { n = $2 } END { print n ? n : "?" }' "$logs/$target.log")
    echo "fuzz_$target: ok, $runs executions in ${seconds}s"
  else
    echo "fuzz_$target: FAILED (see $logs/$target.log and $artifacts/)"
    grep -m3 -E 'ERROR|SUMMARY|Test unit written' "$logs/$target.log" | sed 's/^/    /'
    return 1
  fi
}
export -f run_one

status=0
printf '%s\n' "${targets[@]}" |
  xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$corpus" "$artifacts" "$logs" || status=1
if [[ $status -ne 0 ]]; then
  echo "fuzz smoke run: some targets failed"
  exit 1
fi
echo "fuzz smoke run: ${#targets[@]} targets, no crash, no hang"
