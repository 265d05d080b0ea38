# Two entry points: `make run` and `make test`. Each installs what is missing first.
# Both build in build/: `make run` configures it with the preset `juego` (the game alone)
# when it is new; `make test` switches it to `dev` (tests, benchmarks, warnings as errors).
.PHONY: setup build run test test-asan fuzz bench screenshot package windows format clean

setup:
	@scripts/setup.sh pruebas

build: setup
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev

run:
	@scripts/setup.sh
	@[ -f build/CMakeCache.txt ] || cmake --preset juego >/dev/null
	@cmake --build --preset juego --target teclarina
	@./build/app/teclarina

# The Windows build and its tests under wine join in when Qt for Windows is cached
# (scripts/qt-windows.sh builds it once, outside the clone); otherwise one line says so.
test: build
	@scripts/windows.sh --si-hay-qt
	@ctest --preset dev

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
	@[ -f build/CMakeCache.txt ] || cmake --preset juego >/dev/null
	@cmake --build --preset juego
	@cd build && cpack -G DEB

# teclarina.exe, its installer and a portable zip, in build/windows/ (builds Qt for Windows
# first when it is not cached: about an hour, once).
windows:
	@scripts/windows.sh

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build build-asan build-fuzz
