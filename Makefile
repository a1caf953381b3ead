# SPDX-License-Identifier: GPL-3.0-or-later
# Quick start: `make run` and `make test`. Both install what is missing from Debian's packages first.
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
DEBS := cmake g++ make pkg-config qt6-base-dev libgl-dev libfontconfig-dev fonts-liberation2 fonts-dejavu-core xvfb xauth xdotool qt6ct \
  libdtl-dev acl librsvg2-bin patch ansible-core at-spi2-core python3-pyatspi dbus \
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps configure build run test package debian-package debian/changelog clean

deps:
	@missing=""; for p in $(DEBS); do \
	  dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The program alone (and the pictures it shows); the tests are built by `make test`.
run: configure
	cmake --build $(BUILD) --target vantrim -j $(JOBS)
	./$(BUILD)/vantrim

# The core's fast tests first, then the rest (the window's, the end-to-end run); both always run.
test: build
	cd $(BUILD) && status=0; \
	  QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -L '^core$$' || status=1; \
	  QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -LE '^core$$' || status=1; \
	  exit $$status

# A Debian package in $(BUILD)/: a Release build of its own in $(PACKAGE_BUILD)/ with Debian's
# hardening flags (dpkg-buildflags), its staged install checked by the desktop-entry and AppStream
# validators, CPack, then lintian, which fails the target on any error or warning. The pedantic and
# informational tags it still shows are explained in packaging/README.md.
#
# The package is reproducible: every time in it is the last commit's (SOURCE_DATE_EPOCH), and a
# second build from scratch in $(PACKAGE_CHECK_BUILD)/ must give the same bytes, or the target fails.
# debian/changelog and debian/copyright must say what the package's own copies say.
PACKAGE_BUILD ?= build-package
PACKAGE_CHECK_BUILD ?= build-package-check
DEB_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
# dpkg-buildflags maps the source folder's path to "."; the build folder's is mapped to one name too,
# since the program's build id hashes the paths in its debug information.
define package-in
	cmake -S . -B $(1) -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_CXX_FLAGS="$$($(DEB_FLAGS) CPPFLAGS) $$($(DEB_FLAGS) CXXFLAGS) -ffile-prefix-map=$(abspath $(1))=build" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$($(DEB_FLAGS) LDFLAGS)" >/dev/null
	cmake --build $(1) --target vantrim vantrim_docs vantrim_icons -j $(JOBS)
	rm -rf $(1)/stage $(1)/vantrim_*.deb
	cmake --install $(1) --prefix $(1)/stage >/dev/null
	cd $(1) && cpack -G DEB
endef
package: DEBS += desktop-file-utils appstream dpkg-dev file gzip lintian
package: export SOURCE_DATE_EPOCH := $(shell git log -1 --format=%ct 2>/dev/null)
package: deps
	@[ -n "$$SOURCE_DATE_EPOCH" ] || { echo "make package: no commit to take the time from"; exit 1; }
	$(call package-in,$(PACKAGE_BUILD))
	desktop-file-validate $(PACKAGE_BUILD)/stage/share/applications/org.vantrim.Vantrim.desktop
	appstreamcli validate --no-net $(PACKAGE_BUILD)/stage/share/metainfo/*.metainfo.xml
	zcat $(PACKAGE_BUILD)/stage/share/doc/vantrim/changelog.gz | cmp - debian/changelog || \
	  { echo "debian/changelog differs from CHANGELOG.md: run make debian/changelog"; exit 1; }
	cmp packaging/copyright debian/copyright || \
	  { echo "debian/copyright differs from packaging/copyright: copy it over"; exit 1; }
	rm -rf $(PACKAGE_CHECK_BUILD)
	$(call package-in,$(PACKAGE_CHECK_BUILD))
	cmp $(PACKAGE_BUILD)/vantrim_*.deb $(PACKAGE_CHECK_BUILD)/vantrim_*.deb || \
	  { echo "Two builds made different packages (diffoscope shows where)"; exit 1; }
	rm -f $(BUILD)/vantrim_*.deb
	mkdir -p $(BUILD) && cp $(PACKAGE_BUILD)/vantrim_*.deb $(BUILD)/
	lintian --fail-on error,warning --display-info --pedantic --tag-display-limit 0 $(BUILD)/vantrim_*.deb
	@sha256sum $(BUILD)/vantrim_*.deb

# debian/changelog, made from CHANGELOG.md as the package's changelog is.
debian/changelog:
	cmake -DIN=CHANGELOG.md -DOUT=$@ -DPACKAGE=vantrim \
	  "-DMAINTAINER=$$(sed -n 's/^Maintainer: //p' debian/control)" -P packaging/changelog.cmake

# The Debian source package and the binary package debian/ makes of it, with Debian's own tools, in
# $(DEBIAN_BUILD)/: the files git knows, as they are in the worktree, unpacked there, then
# dpkg-buildpackage and lintian on both (which fails the target on any error or warning).
DEBIAN_BUILD ?= build-debian
debian-package: DEBS += debhelper dpkg-dev fakeroot lintian
debian-package: deps
	rm -rf $(DEBIAN_BUILD) && mkdir -p $(DEBIAN_BUILD)/vantrim
	git ls-files -z | tar --null -T - -cf - | tar -xf - -C $(DEBIAN_BUILD)/vantrim
	cd $(DEBIAN_BUILD)/vantrim && dpkg-buildpackage -us -uc
	lintian --fail-on error,warning --display-info --pedantic --tag-display-limit 0 $(DEBIAN_BUILD)/vantrim_*.changes
	@ls $(DEBIAN_BUILD)/vantrim_*

# libFuzzer runs of the readers of the game's files and of Steam's library list, each target for
# FUZZ_SECONDS, in a clang build of its own with AddressSanitizer and UndefinedBehaviorSanitizer.
# The seeds are fuzz/corpus/<name>; inputs that reach new code collect in $(FUZZ_BUILD)/corpus/<name>,
# and an input that fails is written into fuzz/corpus/<name>/, so that `make test` replays it from
# then on.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= items autoexec mapcycle vdf
.PHONY: fuzz test-sanitize
fuzz: DEBS += clang libclang-rt-14-dev
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DVANTRIM_FUZZ=ON \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@status=0; for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t; \
	  echo "== fuzz_$$t for $(FUZZ_SECONDS) s"; \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/fuzz/lsan.supp \
	  $(FUZZ_BUILD)/fuzz_$$t $(FUZZ_BUILD)/corpus/$$t fuzz/corpus/$$t -max_total_time=$(FUZZ_SECONDS) \
	    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=fuzz/corpus/$$t/ \
	    || { status=1; echo "fuzz_$$t failed: the input is in fuzz/corpus/$$t/"; }; \
	done; exit $$status

# The program and the whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer, then
# the suite run headless. Leak checking is on; fuzz/lsan.supp names the system libraries' own leaks.
# Stack-use-after-return detection stays off: with it, LeakSanitizer's scan at exit now and then
# crashes in the X11 end-to-end run. Thread-local storage is left out of the scan (use_tls=0): with
# Debian 12's glibc, LeakSanitizer reads a dynamic TLS block of a plugin at an address that is no
# longer there once Qt's worker threads have ended, and crashes ("Tracer caught signal 11"). Leaving
# roots out can only report more, never hide a leak.
ASAN_BUILD ?= build-asan
test-sanitize: deps
	cmake -S . -B $(ASAN_BUILD) -DVANTRIM_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/fuzz/lsan.supp:use_tls=0:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

# Benchmarks against the floor of a bare Qt program: a Release build of its own in build-bench/, then
# one table of ratios, each measured side by side in the same run (bench/RESULTS.md holds a run).
BENCH_BUILD ?= build-bench
.PHONY: bench
bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DVANTRIM_BENCH=ON >/dev/null
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target bench_programs
	$(BENCH_BUILD)/bench_run $(BENCH_BUILD) .
	bench/many_folders.sh $(BENCH_BUILD)/vantrim 1000
	bench/large_files.sh $(BENCH_BUILD)

# The command line over 1,000 server folders beside sed alone (a part of `make bench`).
.PHONY: bench-folders
bench-folders: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DVANTRIM_BENCH=ON >/dev/null
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target vantrim
	bench/many_folders.sh $(BENCH_BUILD)/vantrim 1000

clean:
	rm -rf $(BUILD) $(PACKAGE_BUILD) $(PACKAGE_CHECK_BUILD) $(DEBIAN_BUILD)
