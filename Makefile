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
# build-web/, the data sets from the native build). WEB_DATA_SETS="FOLDER=DIRECTORY ..." adds
# compiled data sets of other institutions, each the site's FOLDER/ (index.html?data=FOLDER/).
web: build
	web/build_site.sh $(CURDIR) $(CURDIR)/build "$(WEB_DATA_SETS)"

# The browser test (tests/web): the site built, then headless Chromium on it; the screenshot
# of page 1 in build/web-test/. Also a test of `make test` (web_browser), unless TOV_WEB=0.
test-web: build
	tests/web/run.sh $(CURDIR) $(CURDIR)/build

# The site on http://localhost:8095/.
serve-web: web
	python3 -m http.server 8095 --bind 127.0.0.1 --directory build/web
