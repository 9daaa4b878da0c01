#!/usr/bin/env bash
# The site of `make web`: build_site.sh SOURCE-DIR BUILD-DIR [DATA-SETS]. Emscripten's CMake
# tree is SOURCE-DIR/build-web, the site BUILD-DIR/web. Its program diskette is the native
# build's sample BUILD-DIR/apps/zru (the folder diskette/); the second sample, apps/qsu, is the
# folder qsu/ (index.html?data=qsu/), and DATA-SETS adds more: "FOLDER=DIRECTORY ...", each a
# compiled data set.
set -euo pipefail
source_dir=$1
build_dir=$2
data_sets="qsu=$build_dir/apps/qsu${3:+ $3}"

if ! command -v emcmake >/dev/null; then
  echo "make web: emscripten is not installed (tools/system-packages.txt)"
  exit 1
fi
# Emscripten's optimizer needs Debian's node modules.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S "$source_dir" -B "$source_dir/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTOV_WEB_SITE="$build_dir/web" -DTOV_WEB_DATASET="$build_dir/apps/zru" \
  -DTOV_WEB_DATA_SETS="${data_sets// /;}" >/dev/null
cmake --build "$source_dir/build-web"
