# make run: build the quiz and start it.  make test: build and run every test.
# Both install what is missing first (Debian packages, through apt-get): make
# run only what building and running the quiz needs, make test the test tools
# as well.
# SPDX-License-Identifier: MIT

BUILD   ?= build
PREFIX  ?= /usr/local
JOBS    ?= $(shell nproc)
# The SVG library brings the plugins that draw the window's icon.
RUN_PACKAGES  := cmake make g++ qt6-base-dev libqt6svg6 fonts-liberation
# xvfb-run (with xauth) and the X tools serve the tests labelled xvfb; the
# screen-reader tests run the program on Xvfb under openbox, with a D-Bus
# session and the AT-SPI bus, and read it with the AT-SPI client library and
# with Orca itself.
# GLib's gio launch starts the installed desktop entry as a desktop does, on
# a D-Bus session of its own. dpkg-parsechangelog, dpkg's reader of
# debian/changelog, checks the metainfo's releases made from it. dbus-x11's
# dbus-launch, which starts a session bus on demand where none is named, is
# there so that the quiz is seen to start none.
TEST_PACKAGES := libgtest-dev clang clang-format libclang-rt-14-dev desktop-file-utils appstream man-db \
  libglib2.0-bin xvfb xauth x11-utils openbox dbus-daemon at-spi2-core python3-pyatspi orca dpkg-dev \
  dbus-x11
# make deb builds with the Debian tools and runs the package's tests, so it
# takes the test packages as well; these are the Debian tools themselves.
DEB_PACKAGES  := debhelper lintian
# make deb-autopkgtest makes its testbed with debootstrap and runs the
# package's tests there with autopkgtest.
TESTBED_PACKAGES := autopkgtest debootstrap

# make test also builds every test with AddressSanitizer and
# UndefinedBehaviorSanitizer in ASAN_BUILD and runs it, then runs each fuzz
# target (the data files and the remark reader) for 30 seconds; make fuzz
# runs them for FUZZ_SECONDS each. Findings land in FUZZ_BUILD/fuzz-run/<target>/findings.
ASAN_BUILD   ?= build-asan
FUZZ_BUILD   ?= build-fuzz
BENCH_BUILD  ?= build-bench
DEB_BUILD    ?= build-deb
FUZZ_SECONDS ?= 600
FUZZ_TARGETS := fill_memo_fuzz descramble_fuzz remarks_fuzz
SANITIZER_ENV := UBSAN_OPTIONS=print_stacktrace=1

.PHONY: all deps test-deps configure build test format-check run install clean

all: build

# $(call install-missing,PACKAGES): installs those of PACKAGES that are not
# installed yet.
define install-missing
	@missing=""; \
	for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  apt-get -o DPkg::Lock::Timeout=600 update -qq && \
	    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq $$missing; \
	fi
endef

deps:
	$(call install-missing,$(RUN_PACKAGES))

test-deps: deps
	$(call install-missing,$(TEST_PACKAGES))

# The tests are configured only where GoogleTest is found, so the same build
# folder serves make run before the test tools are installed and make test
# after. The prefix is configured too, as the default of a plain cmake
# --install from that folder.
configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=$(PREFIX)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Each stage runs under tests/run-stage.sh, which keeps what its tools print
# in $(BUILD)/logs/<stage>.log and shows a line as the stage starts and ends,
# one every 20 seconds while it runs, and the end of the log when it fails.
# The package stage builds the package once, for lintian and the testbed both.
# A build without GoogleTest would have no tests to run; that must fail.
STAGE := bash tests/run-stage.sh $(BUILD)/logs
test:
	@$(STAGE) packages $(MAKE) test-deps
	@$(STAGE) format-check $(MAKE) format-check
	@$(STAGE) build $(MAKE) build
	@$(STAGE) ctest ctest --test-dir $(BUILD) --output-on-failure --no-tests=error -j $(JOBS)
	@$(STAGE) sanitizers $(MAKE) test-asan
	@$(STAGE) fuzz $(MAKE) fuzz FUZZ_SECONDS=30
	@$(STAGE) package $(MAKE) deb-lintian deb-autopkgtest

.PHONY: test-asan fuzz-build fuzz

# Every C and C++ source as .clang-format writes it; clang-format -i on a file
# mends what this reports.
SOURCE_FOLDERS := scrambled-data remarks forms quiz-rules quiz-window tools tests bench docs
format-check: test-deps
	find $(SOURCE_FOLDERS) \( -name '*.c' -o -name '*.cpp' -o -name '*.h' \) -print0 | \
	  xargs -0 clang-format --dry-run --Werror

# The test binaries run at build time too, to list their tests, so the
# sanitizer settings apply to the build as well as to ctest. This build uses
# clang++, and the normal one g++, so that code one compiler alone accepts
# fails here, the quiz window included.
test-asan: test-deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKTW52_GUI=ON -DKTW52_SANITIZE=ON \
	  -DCMAKE_CXX_COMPILER=clang++
	$(SANITIZER_ENV) cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

fuzz-build: test-deps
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
	$(call run-fuzz,remarks_fuzz,)

# Without a display the program says how to get one and exits.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target KTW52 data-files
	cd $(BUILD)/data && ../quiz-window/KTW52

# Builds only what it installs: the tests are make test's.
install: configure
	cmake --build $(BUILD) -j $(JOBS) --target ktw52-installed
	cmake --install $(BUILD) --prefix $(PREFIX)

# make uninstall: removes the files that the last install from BUILD put in
# place, make install or cmake --install alike, as CMake listed them in the
# manifest it writes at each install, then the project's own folders (those
# named ktw52) once they are empty; the prefix's shared folders (bin,
# share/man/man1, ...) stay. CMake lists the files without DESTDIR, which
# the install records beside the manifest: a staged install is undone only
# with the same DESTDIR, and an install into the prefix itself only without
# one; otherwise make uninstall refuses and removes nothing.
INSTALL_MANIFEST ?= $(BUILD)/install_manifest.txt
.PHONY: uninstall
uninstall:
	@[ -f "$(INSTALL_MANIFEST)" ] || \
	  { echo "$(INSTALL_MANIFEST) not found: no install from $(BUILD) to undo"; exit 2; }
	@record="$(INSTALL_MANIFEST).destdir"; \
	[ -f "$$record" ] || \
	  { echo "$$record not found: install again, then make uninstall undoes it"; exit 2; }; \
	staged=$$(cat -- "$$record" && printf x) && staged=$${staged%x}; \
	if [ "$${DESTDIR-}" != "$$staged" ]; then \
	  if [ -n "$$staged" ]; then \
	    echo "the last install from $(BUILD) was staged under DESTDIR='$$staged': only make uninstall DESTDIR='$$staged' undoes it"; \
	  else \
	    echo "the last install from $(BUILD) went into its prefix, not under DESTDIR='$$DESTDIR': make uninstall without DESTDIR undoes it"; \
	  fi; \
	  exit 2; \
	fi; \
	while IFS= read -r file || [ -n "$$file" ]; do \
	  [ -n "$$file" ] || continue; \
	  file="$$staged$$file"; \
	  if [ -e "$$file" ] || [ -L "$$file" ]; then rm -f -- "$$file" && echo "removed $$file"; fi; \
	  folder=$$(dirname -- "$$file"); \
	  case "$$folder" in */ktw52) rmdir --ignore-fail-on-non-empty -- "$$folder" 2>/dev/null || true ;; esac; \
	done < "$(INSTALL_MANIFEST)"

# make screenshot: renews docs/window.png, the README's picture of the window,
# from the real program on the shipped data files, drawn offscreen, with the
# question the driver brings up and the caret hidden; a test holds the
# committed picture to the one the program draws so.
.PHONY: screenshot
screenshot: configure
	cmake --build $(BUILD) -j $(JOBS) --target KTW52 ktw52-screenshot-driver data-files
	cd $(BUILD)/data && QT_QPA_PLATFORM=offscreen KTW52_SCREENSHOT=$(CURDIR)/docs/window.png \
	  LD_PRELOAD=$(CURDIR)/$(BUILD)/docs/libktw52-screenshot-driver.so ../quiz-window/KTW52

# The Debian tools' build folder and records, which dpkg-buildpackage run in
# the checkout itself (as the README shows) leaves there; its packages go
# beside the checkout, which is not the checkout's to clean. A folder is
# removed without leaving its file system, so that a testbed's mount, were
# one left, would not lead the removal into this machine's /proc or /dev.
DEB_TOOLS_OUTPUT := obj-* debian/.debhelper debian/ktw52 debian/ktw52-dbgsym debian/tmp debian/files \
  debian/*.substvars debian/debhelper-build-stamp debian/*.debhelper.log
clean: remove-testbed
	rm -rf --one-file-system $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(BENCH_BUILD) $(DEB_BUILD) \
	  $(DEB_TOOLS_OUTPUT)

# make deb: the Debian package, built by dpkg-buildpackage from debian/ as a
# distribution would, in a copy of the checkout under DEB_BUILD, since the
# Debian tools write their build folders into the source and their packages
# beside it. The copy holds the files git tracks or would track, as they are
# in the working tree, so uncommitted changes are built too and no build
# folder is. The source package is built as well, so that lintian can look at
# it; the .deb is DEB_BUILD/ktw52_<version>_<architecture>.deb. The package
# is then held to what the Help box says of the player's guide (package_test.sh
# deb): the Debian tools' treatment of documents is seen only in the package.
DEB_SOURCE := $(DEB_BUILD)/ktw52
.PHONY: deb deb-lintian deb-autopkgtest remove-testbed
deb: test-deps
	$(call install-missing,$(DEB_PACKAGES))
	@git rev-parse --is-inside-work-tree >/dev/null 2>&1 || \
	  { echo "make deb copies the files git knows of: run it in a git checkout"; exit 2; }
	bash tests/package/testbed_test.sh --remove $(DEB_BUILD)/testbed
	rm -rf --one-file-system $(DEB_BUILD)
	mkdir -p $(DEB_SOURCE)
	git ls-files -z --cached --others --exclude-standard | \
	  tar --null --ignore-failed-read -T - -cf - | tar -xf - -C $(DEB_SOURCE)
	cd $(DEB_SOURCE) && DEB_BUILD_OPTIONS="parallel=$(JOBS) $(DEB_BUILD_OPTIONS)" \
	  dpkg-buildpackage -us -uc
	bash tests/package/package_test.sh deb . "" $(DEB_BUILD)/ktw52_*.deb

# Every tag lintian gives as an error or a warning fails; the informational
# ones are shown too.
deb-lintian: deb
	lintian --fail-on error,warning --display-info $(DEB_BUILD)/ktw52_*.changes

# make deb-autopkgtest: the package as Debian's CI tests it, in a Debian 12
# testbed that debootstrap makes for the run in DEB_BUILD/testbed from this
# machine's own apt sources, and that goes after it: the package installs,
# removes and purges leaving nothing behind, then autopkgtest runs its tests
# (debian/tests) against it as installed. Nothing is installed on this
# machine but the tools themselves; see tests/package/testbed_test.sh.
deb-autopkgtest: deb
	$(call install-missing,$(TESTBED_PACKAGES))
	bash tests/package/testbed_test.sh $(DEB_BUILD)/ktw52_*.deb $(DEB_BUILD)/ktw52_*.dsc $(DEB_BUILD)/testbed

# A testbed that a killed run left, in DEB_BUILD/testbed or in the folder of
# its own that it names there (where the checkout's path holds a blank or a
# character a shell reads), removed before DEB_BUILD goes.
remove-testbed:
	bash tests/package/testbed_test.sh --remove $(DEB_BUILD)/testbed

# make bench: builds the benchmarks (Release, in build-bench/) and runs them;
# they print every figure with its ratio against the baselines of the same run.
.PHONY: bench
# The start to the first frame runs on an Xvfb display of its own, with a
# D-Bus session, and is clocked by the X server's damage reports.
bench: deps
	$(call install-missing,libbenchmark-dev libxcb-damage0-dev pkg-config xvfb dbus-daemon)
	cmake -S . -B $(BENCH_BUILD) -DKTW52_BENCH=ON -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target ktw52-bench
	cd $(BENCH_BUILD) && ./bench/ktw52-bench
