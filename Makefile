# Thin wrappers over CMake. `make run` starts Vexlar, `make test` builds and runs every test,
# `make bench` runs the benchmarks, `make package` writes the Debian package into the build
# folder. Each installs what it needs first.
BUILD ?= build
CMAKE_ARGS ?=
CTEST_ARGS ?=

.PHONY: all deps configure build run test test-web bench package clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD)

run: build
	@scripts/run-vexlar $(BUILD)

test: build
	@ctest --test-dir $(BUILD) --output-on-failure $(CTEST_ARGS)

# The browser tests: the page in build-web/site, opened in headless chromium, against this build's
# exports. `make web` builds the page.
test-web: build
	@tests/web/run-web-tests $(BUILD) build-web/site

bench: build
	@scripts/run-benchmarks $(BUILD)

# CPack strips the binaries it packs, so the default RelWithDebInfo build serves.
package: build
	@scripts/install-packaging-deps
	@cd $(BUILD) && cpack

clean:
	@rm -rf $(BUILD)
