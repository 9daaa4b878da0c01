#!/usr/bin/env bash
# Line coverage of the readers from the corpus: builds the reader targets once more with
# clang's source-based coverage (tree build-fuzz-cov/), replays fuzz/corpus/<target>/ through
# each (no fuzzing) and reports with llvm-cov.
#
#   bash fuzz/coverage.sh                       # every reader target, the corpus as it stands
#   FUZZ_TARGETS="read_stats read_keys" bash fuzz/coverage.sh
#   FUZZ_CORPUS=/srv/tov-corpus bash fuzz/coverage.sh   # the corpus of a long run (fuzz/run-long.sh)
#   FUZZ_WITH_TOURS=1 bash fuzz/coverage.sh     # the tour targets' corpora replayed as well
#
# The summary goes to build-fuzz-cov/coverage.txt (one line per source file, then the total);
# build-fuzz-cov/readers.txt has the files that read the data files, the key decoder and the
# compiler's readers, and their total.
set -euo pipefail
cd "$(dirname "$0")/.."

llvm_suffix="${LLVM_SUFFIX:--14}"
tree=build-fuzz-cov
corpus="${FUZZ_CORPUS:-fuzz/corpus}"
if [[ -n "${FUZZ_TARGETS:-}" ]]; then
  read -r -a targets <<<"$FUZZ_TARGETS"
else
  targets=(compile)
  pattern='fuzz/fuzz_read_*.cpp'
  [[ -z "${FUZZ_WITH_TOURS:-}" ]] || pattern='fuzz/fuzz_*.cpp'
  for source in $pattern; do
    name=${source#fuzz/fuzz_}
    [[ "$name" == compile.cpp ]] || targets+=("${name%.cpp}")
  done
fi

cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DTOV_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="-fprofile-instr-generate -fcoverage-mapping" \
  -DCMAKE_EXE_LINKER_FLAGS="-fprofile-instr-generate" >/dev/null
cmake --build "$tree" --target write_fuzz_seeds "${targets[@]/#/fuzz_}"

mkdir -p "$corpus" "$tree/profiles"
rm -f "$tree"/profiles/*.profraw
"$tree/write_fuzz_seeds" "$corpus" >/dev/null
objects=()
for target in "${targets[@]}"; do
  mkdir -p "$corpus/$target"
  LLVM_PROFILE_FILE="$tree/profiles/$target.profraw" \
    "$tree/fuzz_$target" -runs=0 "$corpus/$target" >/dev/null 2>&1
  objects+=(-object "$tree/fuzz_$target")
done
"llvm-profdata$llvm_suffix" merge -sparse "$tree"/profiles/*.profraw -o "$tree/readers.profdata"
# The readers: everything but the drivers, the tests' harness and the third-party code.
"llvm-cov$llvm_suffix" report "${objects[@]:1}" -instr-profile="$tree/readers.profdata" \
  -ignore-filename-regex='(^/usr/|/fuzz/|/tests/)' >"$tree/coverage.txt"
tail -1 "$tree/coverage.txt"

readers=(program/startup.cpp program/info_file.cpp program/data_set_checks.cpp engine/messages.cpp
         engine/page_table.cpp engine/page_model.cpp engine/field_definition.cpp engine/screen_line.cpp
         engine/code_description.cpp popup/pick_list_index.cpp popup/pick_list_entries.cpp popup/pick_list_line.cpp
         popup/pick_list_window.cpp popup/pick_list_values.cpp popup/page_directory.cpp
         format/sorted_table_file.cpp validation/check1_rule.cpp validation/check2_rule.cpp
         validation/check3_rule.cpp validation/code00_rule.cpp printing/print_choices.cpp printing/print_job.cpp
         printing/template_line.cpp printing/marker.cpp viewers/help_topic.cpp viewers/help_page.cpp
         viewers/help_text.cpp viewers/intro_pages.cpp viewers/intro_layout.cpp viewers/page_examples.cpp
         storage/restore.cpp storage/transfer.cpp storage/answer_layout.cpp storage/answer_fitting.cpp
         essay/essay_disk.cpp console/key_decoder.cpp
         console/sequential_reader.cpp console/random_file.cpp tools/tovdata/compile.cpp
         tools/tovdata/one_source_compiler.cpp tools/tovdata/source_kinds.cpp tools/tovdata/source_reader.cpp
         tools/tovdata/record_format.cpp tools/tovdata/read_*.cpp
         tools/tovdata/resolve_*.cpp)
"llvm-cov$llvm_suffix" report "${objects[@]:1}" -instr-profile="$tree/readers.profdata" "${readers[@]/#/$PWD/}" \
  >"$tree/readers.txt"
tail -1 "$tree/readers.txt"
