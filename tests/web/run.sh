#!/usr/bin/env bash
# The browser build and its test: builds the site with emscripten (web/build_site.sh: the site
# in BUILD/web, the data sets from BUILD/apps), says the size of each .wasm, then runs
# browser_test.mjs in headless Chromium, its screenshot in BUILD/web-test, then the other
# browser tests. Exit status 77 when emscripten or Chromium is missing.
set -euo pipefail
source_dir=$1
build_dir=$2

for tool in emcmake node /usr/bin/chromium; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (tools/system-packages.txt: emscripten, chromium)"
    exit 77
  fi
done

"$source_dir/web/build_site.sh" "$source_dir" "$build_dir"
for wasm in "$build_dir"/web/*.wasm; do
  echo "$(basename "$wasm"): $(stat -c %s "$wasm") bytes, $(gzip -9 -c "$wasm" | wc -c) gzip'd"
done
node --experimental-websocket "$source_dir/tests/web/browser_test.mjs" "$build_dir/web" "$build_dir/web-test"
# The diskette buttons, the print view, the hang-up rescue and a second tab, each in a browser
# of its own.
for test in diskette_test print_view_test rescue_test second_tab_test; do
  node --experimental-websocket "$source_dir/tests/web/$test.mjs" "$build_dir/web"
done
# The diskette key and drive B:, with the other institution's diskette of the e2e tests.
node --experimental-websocket "$source_dir/tests/web/other_diskette_test.mjs" "$build_dir/web" "$build_dir/apps/other-diskette"
