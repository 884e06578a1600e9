# Two commands do everything on a fresh Debian 12 or 13 machine: `make run` and `make test`.
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS       ?= $(shell nproc)

# Names valid on both releases where there are such; the rest is chosen by the release.
DEBIAN_CODENAME := $(shell . /etc/os-release 2>/dev/null && echo $$VERSION_CODENAME)
ifeq ($(DEBIAN_CODENAME),bookworm)
KDE_QML_PACKAGES = qml-module-org-kde-kirigami2 qml-module-org-kde-pipewire \
                 qml-module-qtquick-controls2 qml-module-qtquick-layouts qml-module-qtquick2 \
                 qml-module-qtquick-window2 qtwayland5
else
KDE_QML_PACKAGES = qml6-module-org-kde-kirigami qml6-module-org-kde-pipewire \
                 qml6-module-qtquick-controls qml6-module-qtquick-layouts qml6-module-qtquick \
                 qml6-module-qtquick-window
endif

BUILD_PACKAGES = qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools qt6-translations-l10n \
                 libx11-dev libxcb1-dev libxcb-shm0-dev \
                 libxcb-keysyms1-dev libxcb-xfixes0-dev libxcb-randr0-dev libxcb-xinput-dev \
                 libxcb-damage0-dev libxcb-xtest0-dev libbenchmark-dev \
                 cmake ninja-build pkg-config g++ fonts-wqy-microhei dpkg-dev file \
                 clang libclang-rt-dev qt6-wayland libwayland-dev libpipewire-0.3-dev \
                 liblcms2-dev
# The Wayland end-to-end tests: headless sway with the desktop portal (Screenshot needs the
# wlr and gtk back ends, and the wlr one PipeWire), wl-paste to read its clipboard; the
# accessibility test: the AT-SPI bus and Debian's Python client of it.
TEST_PACKAGES  = xvfb xauth xdotool xclip x11-utils x11-xserver-utils imagemagick openbox \
                 python3 appstream desktop-file-utils lintian clang-format \
                 sway grim xdg-desktop-portal xdg-desktop-portal-wlr xdg-desktop-portal-gtk \
                 pipewire pipewire-bin wireplumber dbus-daemon dbus-bin libglib2.0-bin \
                 wl-clipboard \
                 gimp nodejs at-spi2-core python3-pyatspi

# The exported palettes are read by GIMP's batch console and by an ASE decoder from npm,
# pinned, in the build (npm comes with some builds of nodejs, from its own package on Debian).
ASE_DECODER_VERSION = 0.1.1

# Headless GNOME and KDE (43 and 5.27 on Debian 12, 48 and 6.3 on 13) for `make test-desktops`
# alone: some 400 MB that `make test` never installs. KDE's screen-share dialog needs the
# pipewire QML module and Kirigami.
DESKTOP_PACKAGES = gnome-shell xdg-desktop-portal-gnome python3-gi gir1.2-glib-2.0 \
                 kwin-wayland xdg-desktop-portal-kde plasma-workspace $(KDE_QML_PACKAGES) \
                 plasma-wayland-protocols libpipewire-0.3-dev gdb

# `make bench` alone: the peer whose figures the program's are set beside, and callgrind,
# which counts the instructions of a sample.
BENCH_PACKAGES = gpick valgrind

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: run test soak deps configure build program asan-build fuzz-build fuzz bench format \
        format-check clean package test-desktops desktop-deps bench-desktops build-deps bench-deps \
        test-debian13 program-debian13 palette-readers

# Only the program and its companion library: the tests and benchmarks are built by `test`.
run: deps program
	$(BUILD)/bin/colvane

# The layer order of src/ and the formatting first; then the plain build runs the end-to-end
# tests against the real program, one at a time (they measure timing and drive the pointer);
# a short soak of the sampler; the fuzz targets over their seeds; the sanitizer build runs
# the unit and GUI tests.
test: deps format-check build asan-build fuzz-build palette-readers
	cd $(BUILD) && ctest --output-on-failure -L arch
	cd $(BUILD) && ctest --output-on-failure -L e2e
	tests/soak/soak.sh $(BUILD) $(ASAN_BUILD) 10
	cd $(FUZZ_BUILD) && ctest --output-on-failure -j$(JOBS) -L fuzz
	cd $(ASAN_BUILD) && ctest --output-on-failure -j$(JOBS) -L 'unit|gui'

# Installs only what is missing, so a prepared machine pays nothing.
deps: PACKAGES = $(BUILD_PACKAGES) $(TEST_PACKAGES)
build-deps: PACKAGES = $(BUILD_PACKAGES)
desktop-deps: PACKAGES = $(BUILD_PACKAGES) $(TEST_PACKAGES) $(DESKTOP_PACKAGES)
bench-deps: PACKAGES = $(BUILD_PACKAGES) $(TEST_PACKAGES) $(BENCH_PACKAGES)
# The desktops' recommendations would add a full session's worth of programs.
desktop-deps: APT_FLAGS = --no-install-recommends
deps build-deps desktop-deps bench-deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $(APT_FLAGS) $$missing; \
	fi

palette-readers:
	@command -v npm >/dev/null || DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq npm
	@[ "$$(node -p "require('./$(BUILD)/npm/node_modules/ase-utils/package.json').version" \
	      2>/dev/null)" = $(ASE_DECODER_VERSION) ] || \
	  npm install --prefix $(BUILD)/npm --no-save --no-audit --no-fund \
	      ase-utils@$(ASE_DECODER_VERSION)

# The program on headless GNOME and KDE, each desktop started by its test; a build of its own
# with the desktop level.
DESKTOP_BUILD ?= build-desktops
test-desktops: desktop-deps
	cmake -S . -B $(DESKTOP_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	      -DCOLVANE_TEST_LEVELS=desktop
	cmake --build $(DESKTOP_BUILD) -j$(JOBS)
	cd $(DESKTOP_BUILD) && ctest -L desktop --output-on-failure $(if $(DESKTOPS),-R '$(DESKTOPS)')

# A fresh Debian 13 root (made by debootstrap, cached for a week): `make test` there on a clone
# of the committed HEAD, then the GNOME 48 desktop tests (KDE 6.3 shares no screen without a
# render node).
test-debian13:
	tests/debian13/in-root.sh 'make test && make test-desktops DESKTOPS=gnome'

# The program alone in the Debian 13 root: CI's guard of the Qt 6.8 and GCC 14 build.
program-debian13:
	tests/debian13/in-root.sh 'make build-deps program'

# Live following on headless GNOME against the X11 sampler on Xvfb, in one run.
bench-desktops: desktop-deps
	cmake -S . -B $(DESKTOP_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	      -DCOLVANE_TEST_LEVELS=desktop
	cmake --build $(DESKTOP_BUILD) -j$(JOBS) --target colvane colvane-probed KVline \
	      kvline_fixture_offline colvane-pipewire colvane-screencopy sampler_driver vpointer screencopy
	JOBS=$(JOBS) bench/desktops.sh $(DESKTOP_BUILD)

# One configuration for both, so `make test` after `make run` reuses the program.
configure:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOLVANE_TEST_LEVELS=e2e

program: configure
	cmake --build $(BUILD) -j$(JOBS) --target colvane KVline

build: configure
	cmake --build $(BUILD) -j$(JOBS)

asan-build:
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCOLVANE_SANITIZE=ON \
	      -DCOLVANE_BENCH=OFF -DCOLVANE_TEST_LEVELS='unit;gui'
	cmake --build $(ASAN_BUILD) -j$(JOBS)

# The readers of outside input under libFuzzer: a clang build of the fuzz targets alone.
fuzz-build:
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCOLVANE_FUZZ=ON \
	      -DCOLVANE_BENCH=OFF -DCOLVANE_TEST_LEVELS=
	cmake --build $(FUZZ_BUILD) -j$(JOBS) --target colvane_fuzzers

# Each fuzz target for FUZZ_SECONDS; `make test` gives each a few seconds over its seeds.
fuzz: deps fuzz-build
	fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The sampler for SOAK_SECONDS with the pointer moving, plain and under the sanitizers.
SOAK_SECONDS ?= 1800
soak: deps build asan-build
	tests/soak/soak.sh $(BUILD) $(ASAN_BUILD) $(SOAK_SECONDS)

# The Debian package: $(BUILD)/colvane_<version>_<arch>.deb
package: deps build
	cd $(BUILD) && cpack -G DEB

# The sampler tick against the bare image read, the start-up figures and the CPU use, each
# beside the previous build of the program and gpick. The previous build is main's commit
# (or main's previous one on main) built under $(BUILD)/bench-reference/, or another commit
# (REFERENCE_REF=...), or a build folder of the program (REFERENCE=dir).
REFERENCE ?=
REFERENCE_REF ?=
bench: bench-deps build
	REFERENCE_REF=$(REFERENCE_REF) bench/run.sh $(BUILD) $(REFERENCE)

# The sources git tracks and the new ones it would take, so a file is formatted before its
# first commit.
SOURCES = git ls-files --cached --others --exclude-standard '*.cpp' '*.h'
format:
	$(SOURCES) | xargs clang-format -i

format-check:
	$(SOURCES) | xargs clang-format --dry-run -Werror

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
