# Two entry points: `make run` and `make test`. Each installs what is missing first.
# `make run` builds the game alone; a build directory it configured gains the tests and
# benchmarks at the first `make test`.
.PHONY: setup build run test test-asan fuzz bench screenshot package format clean

JUEGO_SOLO := -DBUILD_TESTING=OFF -DTECLARINA_BENCH=OFF

setup:
	@scripts/setup.sh pruebas

build: setup
	@cmake --preset default -DBUILD_TESTING=ON -DTECLARINA_BENCH=ON >/dev/null
	@cmake --build --preset default

run:
	@scripts/setup.sh
	@[ -f build/CMakeCache.txt ] || cmake --preset default $(JUEGO_SOLO) >/dev/null
	@cmake --build --preset default --target teclarina
	@./build/app/teclarina

test: build
	@ctest --preset default

test-asan: setup
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	@ctest --preset asan

# Each libFuzzer target for SEGUNDOS seconds: make fuzz SEGUNDOS=600
SEGUNDOS ?= 60
fuzz: setup
	@scripts/fuzz.sh $(SEGUNDOS)

bench: build
	@scripts/bench.sh

screenshot: build
	@scripts/screenshot.sh

# The .deb lands in build/.
package:
	@scripts/setup.sh paquete
	@[ -f build/CMakeCache.txt ] || cmake --preset default $(JUEGO_SOLO) >/dev/null
	@cmake --build --preset default
	@cd build && cpack -G DEB

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build build-asan build-fuzz
