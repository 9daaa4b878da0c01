# The two commands of the README: `make run` and `make test`.
.PHONY: all packages build run test asan bench install deb clean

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
	rm -rf build build-asan
