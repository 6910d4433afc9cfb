# make run: install what building and running need, build, start on the sample tournament in build/demo.
# make test: install what is missing, build and run every test, then again under ASan+UBSan,
# then every fuzz target briefly (make fuzz-smoke).
# make bench: the Google benchmarks, then the side-by-side harness (bench/side_by_side.cpp).
# make lint: the include check, clang-format and clang-tidy over the tree; any finding fails.
# make fuzz: every fuzz target under libFuzzer for FUZZ_SECONDS each; make fuzz-smoke, part of
# make test, for FUZZ_SMOKE_SECONDS each. Both run JOBS targets at a time.
# make deb: the Debian package of the build, build/turnaj_VERSION_ARCH.deb.
# make install: the program, its manual page and the sample under PREFIX (default /usr/local).
JOBS ?= $(shell nproc)
WERROR ?= $(if $(CI),ON,OFF)
FUZZ_SECONDS ?= 600
FUZZ_SMOKE_SECONDS ?= 20

# What install-deps installs: everything, or with --build only what building and running need.
DEPS_FLAG =
run deb install: DEPS_FLAG = --build
# The tests are built when GoogleTest is there; the targets that run them ask for them.
TESTS_FLAG =
test test-plain test-sanitize lint: TESTS_FLAG = -DTURNAJ_TESTS=ON

.PHONY: all deps configure build run test test-plain test-sanitize fuzz-build fuzz fuzz-smoke \
	lint bench deb install clean

all: build

deps:
	@scripts/install-deps $(DEPS_FLAG)

configure: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTURNAJ_WERROR=$(WERROR) $(TESTS_FLAG) >/dev/null

build: configure
	cmake --build build -j $(JOBS)

run: build
	@mkdir -p build/demo
	@cp -n examples/* build/demo/ 2>/dev/null || true
	cd build/demo && ../turnaj DEMO.LIS

test-plain: build
	cd build && ctest --output-on-failure -j $(JOBS)

test-sanitize: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTURNAJ_SANITIZE=ON -DTURNAJ_WERROR=$(WERROR) $(TESTS_FLAG) >/dev/null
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

deb: build
	cd build && cpack -G DEB

install: build
	cmake --install build $(if $(PREFIX),--prefix $(PREFIX))

clean:
	rm -rf build build-asan build-bench build-fuzz
