# make run: build everything and start the quiz.  make test: build and run every test.
# Both install what is missing first (Debian packages, through apt-get).

BUILD   ?= build
PREFIX  ?= /usr/local
JOBS    ?= $(shell nproc)
PACKAGES := cmake make g++ libgtest-dev qt6-base-dev fonts-liberation clang libclang-rt-14-dev

# make test also builds every test with AddressSanitizer and
# UndefinedBehaviorSanitizer in ASAN_BUILD and runs it, then runs each fuzz
# target of the data files for 30 seconds; make fuzz runs them for
# FUZZ_SECONDS each. Findings land in FUZZ_BUILD/fuzz-run/<target>/findings.
ASAN_BUILD   ?= build-asan
FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 600
FUZZ_TARGETS := fill_memo_fuzz descramble_fuzz
SANITIZER_ENV := UBSAN_OPTIONS=print_stacktrace=1

.PHONY: all deps configure build test run install clean

all: build

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=$(PREFIX)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) test-asan
	$(MAKE) fuzz FUZZ_SECONDS=30

.PHONY: test-asan fuzz-build fuzz

# The test binaries run at build time too, to list their tests, so the
# sanitizer settings apply to the build as well as to ctest.
test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKTW52_GUI=ON -DKTW52_SANITIZE=ON
	$(SANITIZER_ENV) cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

fuzz-build: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKTW52_GUI=OFF -DKTW52_FUZZ=ON \
	  -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZ_TARGETS) data-files

# $(call run-fuzz,TARGET,EXTRA SEEDS): runs TARGET on a copy of its seeds,
# so the committed corpus stays as it is. A single input that takes 10
# seconds counts as a hang.
define run-fuzz
	rm -rf $(FUZZ_BUILD)/fuzz-run/$(1)
	mkdir -p $(FUZZ_BUILD)/fuzz-run/$(1)/corpus $(FUZZ_BUILD)/fuzz-run/$(1)/findings
	cp tests/fuzz/corpus/$(1)/* $(2) $(FUZZ_BUILD)/fuzz-run/$(1)/corpus/
	$(FUZZ_BUILD)/tests/fuzz/$(1) -max_total_time=$(FUZZ_SECONDS) -timeout=10 -print_final_stats=1 \
	  -artifact_prefix=$(FUZZ_BUILD)/fuzz-run/$(1)/findings/ $(FUZZ_BUILD)/fuzz-run/$(1)/corpus
endef

# The reader's seeds include the data files the build packs.
fuzz: fuzz-build
	$(call run-fuzz,fill_memo_fuzz,$(FUZZ_BUILD)/data/QSet.bin $(FUZZ_BUILD)/data/ButtonText.bin)
	$(call run-fuzz,descramble_fuzz,)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	  echo "make run: no display to open the quiz window on." >&2; \
	  echo "  Set DISPLAY to a running X server (or WAYLAND_DISPLAY), or run under a virtual one:" >&2; \
	  echo "  xvfb-run make run (Debian package xvfb). QT_QPA_PLATFORM=offscreen runs it unseen." >&2; \
	  exit 1; \
	fi
	cd $(BUILD)/data && ../quiz-window/KTW52

install: build
	cmake --install $(BUILD)

# make screenshot: renews docs/window.png, the README's picture of the window,
# from the real program on the shipped data files, drawn offscreen.
.PHONY: screenshot
screenshot: build
	cd $(BUILD)/data && QT_QPA_PLATFORM=offscreen KTW52_SCREENSHOT=$(CURDIR)/docs/window.png \
	  LD_PRELOAD=$(CURDIR)/$(BUILD)/docs/libktw52-screenshot-driver.so ../quiz-window/KTW52

clean:
	rm -rf $(BUILD)

# make bench: builds the benchmarks (Release, in build-bench/) and runs them;
# they print every figure with its ratio against the baselines of the same run.
.PHONY: bench
bench: deps
	@dpkg-query -W -f='$${Status}' libbenchmark-dev 2>/dev/null | grep -q 'install ok installed' || \
	  { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq libbenchmark-dev; }
	cmake -S . -B build-bench -DKTW52_BENCH=ON -DCMAKE_BUILD_TYPE=Release
	cmake --build build-bench -j $(JOBS) --target ktw52-bench
	cd build-bench && ./bench/ktw52-bench
