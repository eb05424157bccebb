# make run   - install what is missing, build the game in Release (no tests), start it
# make test  - install what is missing, build with ASan+UBSan, run every test
# make bench - install what is missing, build Release, run the benchmarks
# make test-tsan - the tests under ThreadSanitizer
# make build-clang - the whole tree built with clang, warnings as errors
# make fuzz  - build the libFuzzer programs (clang) and run each for FUZZ_SECONDS
# make balance - the player bot over every chapter level (BALANCE_RUNS each): docs/balance.md
# make panels - every registered panel's template drawn in the window, one PNG each: PANELS_OUT

# One compile job per core, but no more than one per 2 GB of free memory (sanitizer builds of
# this code take about that much per job).
ifndef JOBS
JOBS := $(shell n=$$(nproc); m=$$(awk '/^MemAvailable:/ { print int($$2 / 2000000) }' /proc/meminfo); \
                [ "$${m:-0}" -lt 1 ] && m=1; [ "$$m" -lt "$$n" ] && n=$$m; echo $$n)
endif
# Links run in a pool of their own, one per 5 GB of free memory (a sanitizer link of a test
# program takes 3 to 4 GB).
ifndef LINK_JOBS
LINK_JOBS := $(shell m=$$(awk '/^MemAvailable:/ { print int($$2 / 5000000) }' /proc/meminfo); \
                [ "$${m:-0}" -lt 1 ] && m=1; echo $$m)
endif
CMAKE_GEN := -G Ninja -DFM_LINK_JOBS=$(LINK_JOBS)
# The game as `make run` starts it: a fresh data folder begins with the tutorial, whose end opens
# the level map's bars (RUN_ARGS=--first-guide-done counts it done from the start).
RUN_ARGS ?=
CTEST_FLAGS ?= --output-on-failure -j $(JOBS)
FUZZ_SECONDS ?= 60
CLANG_ENV := CC=clang CXX=clang++

.PHONY: balance panels run test bench test-tsan deps build-release build-test build-bench build-tsan build-clang build-fuzz fuzz clean

deps:
	@bash scripts/install-deps.sh

build-release: deps
	@cmake -S . -B build/release $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build/release -j $(JOBS) --target fm_game

run: build-release
	./build/release/app/fenmark $(RUN_ARGS) $(ARGS)

BALANCE_RUNS ?= 10
balance: deps
	@cmake -S . -B build/release $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build/release -j $(JOBS) --target balance_runner fm_package
	./build/release/tools/balance_runner --runs $(BALANCE_RUNS) --out docs/balance.md --package build/release/package.zip

# Under a virtual display (Xvfb) when there is no screen; build/panels/<asset name>.png.
PANELS_OUT ?= build/panels
panels: deps
	@cmake -S . -B build/release $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build/release -j $(JOBS) --target template_view fm_package
	@bash scripts/panel_shots.sh build/release $(PANELS_OUT)

# The sanitizer builds keep line tables only (-g1): enough for their stack traces, and a
# fraction of the disk and link time of full debug information.
DEBUG_LINES := -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1

build-test: deps
	@cmake -S . -B build/test $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug $(DEBUG_LINES) -DFM_SANITIZE=ON -DFM_WERROR=ON >/dev/null
	@cmake --build build/test -j $(JOBS)

test: build-test
	cd build/test && ctest $(CTEST_FLAGS)

build-bench: deps
	@cmake -S . -B build/bench $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build/bench -j $(JOBS) --target benches

bench: build-bench
	@for b in build/bench/bench/*_bench; do echo "== $$b"; $$b $(BENCH_ARGS) || exit 1; done

build-tsan: deps
	@cmake -S . -B build/tsan $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug $(DEBUG_LINES) -DFM_TSAN=ON >/dev/null
	@cmake --build build/tsan -j $(JOBS)

# Races inside uninstrumented system libraries the tests use are suppressed (cmake/tsan.supp);
# the test programs load that file themselves (tests/support/TestEnvironment.cpp).
test-tsan: build-tsan
	cd build/tsan && ctest $(CTEST_FLAGS)

# A check that clang compiles the tree: every object, without debug information and without
# linking the programs (the gcc builds link and run them), so the tree stays small and fast.
build-clang: deps
	@$(CLANG_ENV) cmake -S . -B build/clang $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 \
		-DCMAKE_C_FLAGS_DEBUG=-O0 -DFM_WERROR=ON >/dev/null
	@ninja -C build/clang -j $(JOBS) $$(ninja -C build/clang -t targets all | sed -n 's/^\([^:]*\.o\): .*/\1/p')

# Every object instrumented; only the fuzz programs (and the package and bundle index they
# take as seeds) are built. scripts/fuzz.sh runs them, JOBS at a time.
build-fuzz: deps
	@$(CLANG_ENV) cmake -S . -B build/fuzz $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DFM_FUZZ=ON >/dev/null
	@cmake --build build/fuzz -j $(JOBS) --target fuzz_targets

fuzz: build-fuzz
	@bash scripts/fuzz.sh build/fuzz $(FUZZ_SECONDS) $(JOBS)

clean:
	rm -rf build
