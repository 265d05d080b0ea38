# Two entry points: `make run` and `make test`. Each installs what is missing first.
.PHONY: setup build run test test-asan bench screenshot format clean

setup:
	@scripts/setup.sh

build: setup
	@cmake --preset default >/dev/null
	@cmake --build --preset default

run: build
	@./build/app/teclarina

test: build
	@ctest --preset default

test-asan: setup
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	@ctest --preset asan

bench: build
	@scripts/bench.sh

screenshot: build
	@scripts/screenshot.sh

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build build-asan
