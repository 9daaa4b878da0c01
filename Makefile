# The two commands of the README: `make run` and `make test`.
.PHONY: all packages build run test asan bench install deb clean web serve-web test-web

PREFIX ?= /usr/local

all: build

# The Debian packages of tools/system-packages.txt: installed when missing (as root), or the
# apt-get line to run is printed and make stops.
packages:
	@tools/system-packages.sh

build: packages
	cmake --preset default >/dev/null
	cmake --build --preset default

# The sample application's program diskette is build/apps/zru; drive A: is a folder of its own.
run: build
	mkdir -p build/drive-a
	cd build/apps/zru && ../../tovzru95 --drive-a ../../drive-a

test: build
	ctest --preset default

asan: packages
	cmake --preset asan >/dev/null
	cmake --build --preset asan
	ctest --preset asan

bench: build
	for b in build/bench_*; do $$b; done

# The programs, the sample, the documentation, man pages and completion under PREFIX.
install: build
	cmake --install build --prefix $(PREFIX)

# A Debian package of the same, in build/packages/.
deb: build
	cpack --config build/CPackConfig.cmake -B build/packages

clean:
	rm -rf build build-asan build-web

# The application in a browser tab: the site in build/web/ (emscripten's own CMake tree in
# build-web/, the data set from the native build). Emscripten's optimizer needs Debian's
# node modules on NODE_PATH.
WEB_NODE_PATH = NODE_PATH=/usr/share/nodejs
web: build
	@command -v emcmake >/dev/null || { echo "make web: emscripten is not installed (tools/system-packages.txt)"; exit 1; }
	$(WEB_NODE_PATH) emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DTOV_WEB_SITE=$(CURDIR)/build/web -DTOV_WEB_DATASET=$(CURDIR)/build/apps/zru >/dev/null
	$(WEB_NODE_PATH) cmake --build build-web

# The browser test (tests/web): the site built, then headless Chromium on it; the screenshot
# of page 1 in build/web-test/. In `make test` only with TOV_WEB set when build/ is configured.
test-web: build
	tests/web/run.sh $(CURDIR) $(CURDIR)/build

# The site on http://localhost:8095/.
serve-web: web
	python3 -m http.server 8095 --bind 127.0.0.1 --directory build/web
