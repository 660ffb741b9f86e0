# The two commands of the README: `make run` and `make test`. Each first installs
# what is missing (scripts/deps.sh), then configures and builds.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 60

.PHONY: all deps build run test test-sanitizers bench package fuzz clean

all: build

deps:
	@sh scripts/deps.sh

build: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/src/ombrix

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitizers: deps
	@cmake -S . -B $(BUILD)-asan -DOMBRIX_SANITIZERS=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD)-asan -j $(JOBS)
	cd $(BUILD)-asan && ctest --output-on-failure -j $(JOBS)

package: build
	@cmake --build $(BUILD) --target package
	@ls $(BUILD)/ombrix_*.deb

# Each libFuzzer target for FUZZ_SECONDS (60 by default).
fuzz:
	@sh scripts/deps.sh fuzz
	@cmake -S . -B $(BUILD)-fuzz -DCMAKE_CXX_COMPILER=clang++ -DOMBRIX_FUZZ=ON >/dev/null
	@cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzz_le_projeto fuzz_decodificador
	@sh fuzz/run.sh $(BUILD)-fuzz $(FUZZ_SECONDS)

bench: build
	@sh scripts/deps.sh bench
	@sh bench/run.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(BUILD)-asan $(BUILD)-fuzz
