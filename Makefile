# Thin wrappers over CMake. `make run` starts Vexlar, `make test` builds and runs every test
# (`make test-web` only the browser's),
# `make bench` runs the benchmarks, `make package` writes the Debian package into the build
# folder, `make web` gathers the browser's page into build-web/site and `make serve-web` serves
# it on this machine. Each installs what it needs first.
BUILD ?= build
WEB_BUILD ?= build-web
CMAKE_ARGS ?=
CTEST_ARGS ?=

.PHONY: all deps configure build run test test-web bench package web serve-web clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD)

run: build
	@scripts/run-vexlar $(BUILD)

# Every test: the desktop's, then the browser's (the engine under node, the page in headless
# chromium against this build's exports). WEB_BUILD= leaves the browser out.
test: build $(if $(WEB_BUILD),web)
	@ctest --test-dir $(BUILD) --output-on-failure $(CTEST_ARGS)
ifneq ($(WEB_BUILD),)
	@ctest --test-dir $(WEB_BUILD) --output-on-failure
endif

# The browser's tests alone.
test-web: build web
	@ctest --test-dir $(WEB_BUILD) --output-on-failure

bench: build
	@scripts/run-benchmarks $(BUILD)

# CPack strips the binaries it packs, so the default RelWithDebInfo build serves.
package: build
	@scripts/install-packaging-deps
	@cd $(BUILD) && cpack

# The native build makes the character table that the browser's engine reads instead of ICU.
web: build
	@scripts/build-web $(BUILD) $(WEB_BUILD)

serve-web: web
	@echo "Vexlar's page: http://127.0.0.1:8000/ (Ctrl+C stops serving it)"
	@python3 -m http.server --bind 127.0.0.1 --directory $(WEB_BUILD)/site 8000

clean:
	@rm -rf $(BUILD) $(WEB_BUILD)
