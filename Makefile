# The README's two commands, `./make run` and `./make test`: the script `make` beside
# this file installs make itself, then calls this Makefile, which works alone
# wherever make is installed (`make test`, as CI does). Each target first installs
# what is missing (scripts/deps.sh), then configures and builds what it needs:
# `run` only the tool, `test` everything.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# CI builds with warnings as errors: make test WERROR=ON.
WERROR ?= OFF
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 60
# No "Entering directory" lines from the makefiles that CMake generates.
MAKEFLAGS += --no-print-directory

configurar = @cmake -S . -B $(1) -DOMBRIX_WERROR=$(WERROR) $(CMAKE_FLAGS) $(2) >/dev/null

.PHONY: all deps configure build run test test-sanitizers bench package fuzz clean \
        windows test-windows package-windows bench-windows

all: build

deps:
	@sh scripts/deps.sh

configure: deps
	$(call configurar,$(BUILD))

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target ombrix
	$(BUILD)/src/ombrix

test: build
	@cd $(BUILD) && ctest --output-on-failure --no-tests=error -j $(JOBS)

# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitizers: deps
	$(call configurar,$(BUILD)-asan,-DOMBRIX_SANITIZERS=ON)
	@cmake --build $(BUILD)-asan -j $(JOBS)
	@cd $(BUILD)-asan && ctest --output-on-failure --no-tests=error -j $(JOBS)

package: build
	@cmake --build $(BUILD) --target package >/dev/null
	@ls $(BUILD)/ombrix_*.deb

# Each libFuzzer target for FUZZ_SECONDS (60 by default); the corpus stays in
# $(BUILD)-fuzz/fuzz-corpus.
fuzz: deps
	@sh scripts/deps.sh fuzz
	$(call configurar,$(BUILD)-fuzz,-DCMAKE_CXX_COMPILER=clang++ -DOMBRIX_FUZZ=ON -DBUILD_TESTING=OFF)
	@cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzz_le_projeto fuzz_decodificador
	@sh fuzz/run.sh $(BUILD)-fuzz $(FUZZ_SECONDS)

bench: build
	@sh scripts/deps.sh bench
	@sh bench/run.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(BUILD)-asan $(BUILD)-fuzz $(BUILD_WIN)

# Windows, cross-built with MinGW-w64 (Debian: g++-mingw-w64-x86-64-posix) against a
# Qt for Windows, and run under Wine. Not part of `test`: CI has no Qt for Windows.
#   make windows WIN_QT=<Qt for Windows> WIN_QT_HOST=<the build machine's Qt>
# test-windows runs the suite under Wine (tests/wine/executar.py), package-windows
# makes the installer and the zip, bench-windows prints bench_envio on Linux and
# under Wine side by side.
WIN_QT ?=
WIN_QT_HOST ?=
BUILD_WIN ?= $(BUILD)-win

windows:
	@test -n "$(WIN_QT)" || { echo "uso: make windows WIN_QT=<Qt para Windows> WIN_QT_HOST=<Qt do anfitrião>"; exit 2; }
	@cmake -S . -B $(BUILD_WIN) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_PREFIX_PATH=$(WIN_QT) \
	    $(if $(WIN_QT_HOST),-DQT_HOST_PATH=$(WIN_QT_HOST)) -DOMBRIX_WERROR=$(WERROR) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD_WIN) -j $(JOBS)

test-windows: windows
	@cd $(BUILD_WIN) && ctest --output-on-failure --no-tests=error -j $(JOBS)

package-windows: windows
	@cmake --build $(BUILD_WIN) --target package >/dev/null
	@ls $(BUILD_WIN)/ombrix-*-win64.*

bench-windows: build windows
	@python3 bench/envio_windows.py $(BUILD) $(BUILD_WIN) $(WIN_QT)/bin
