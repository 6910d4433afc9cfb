# make run: install what is missing, build, start on the sample tournament in build/demo.
# make test: install what is missing, build and run every test, then again under ASan+UBSan.
# make bench: the Google benchmarks, then the side-by-side harness (bench/side_by_side.cpp).
# make lint: the include check, clang-format and clang-tidy over the tree; any finding fails.
# make fuzz: every fuzz target under libFuzzer for FUZZ_SECONDS each; make fuzz-smoke, part of
# make test, for FUZZ_SMOKE_SECONDS each. Both run JOBS targets at a time.
JOBS ?= $(shell nproc)
WERROR ?= $(if $(CI),ON,OFF)
FUZZ_SECONDS ?= 600
FUZZ_SMOKE_SECONDS ?= 20

.PHONY: all deps configure build run test test-plain test-sanitize fuzz-build fuzz fuzz-smoke \
	lint bench clean

all: build

deps:
	@scripts/install-deps

configure: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTURNAJ_WERROR=$(WERROR) >/dev/null

build: configure
	cmake --build build -j $(JOBS)

run: build
	@mkdir -p build/demo
	@cp -n examples/* build/demo/ 2>/dev/null || true
	cd build/demo && ../turnaj DEMO.LIS

test-plain: build
	cd build && ctest --output-on-failure -j $(JOBS)

test-sanitize: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTURNAJ_SANITIZE=ON -DTURNAJ_WERROR=$(WERROR) >/dev/null
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS)

# The fuzz targets with clang, instrumented for libFuzzer, ASan and UBSan (no tests).
fuzz-build: deps
	cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DTURNAJ_FUZZ=ON -DTURNAJ_WERROR=$(WERROR) >/dev/null
	cmake --build build-fuzz -j $(JOBS)

fuzz: fuzz-build
	scripts/fuzz build-fuzz $(FUZZ_SECONDS) $(JOBS)

fuzz-smoke: fuzz-build
	scripts/fuzz build-fuzz $(FUZZ_SMOKE_SECONDS) $(JOBS)

test: test-plain test-sanitize fuzz-smoke

# clang-tidy reads the compile commands of build/, so the tree need only be configured.
lint: configure
	scripts/lint build $(JOBS)

bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTURNAJ_BENCH=ON >/dev/null
	cmake --build build-bench -j $(JOBS)
	for b in build-bench/bench_*; do $$b; done
	build-bench/side_by_side build-bench/turnaj build-bench/side-by-side-work

clean:
	rm -rf build build-asan build-bench build-fuzz
