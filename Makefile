# Quick start: `make run` and `make test`. Both install what is missing from Debian's packages first.
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
DEBS := cmake g++ make pkg-config qt6-base-dev libgl-dev fonts-liberation2 xvfb xauth xdotool
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps build run test package clean

deps:
	@missing=""; for p in $(DEBS); do \
	  dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/vantrim

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# A Debian package in $(BUILD)/: a Release build, its staged install checked by the desktop-entry and
# AppStream validators, then CPack.
package: DEBS += desktop-file-utils appstream
package: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(BUILD) --target vantrim -j $(JOBS)
	rm -rf $(BUILD)/stage
	cmake --install $(BUILD) --prefix $(BUILD)/stage >/dev/null
	desktop-file-validate $(BUILD)/stage/share/applications/vantrim.desktop
	appstreamcli validate --no-net $(BUILD)/stage/share/metainfo/*.metainfo.xml
	rm -f $(BUILD)/vantrim_*.deb
	cd $(BUILD) && cpack -G DEB
	@ls $(BUILD)/vantrim_*.deb

clean:
	rm -rf $(BUILD)
