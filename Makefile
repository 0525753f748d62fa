# The two set-up commands of the README: `make run` and `make test`.
JOBS ?= $(shell nproc)
BUILD ?= build
BUILD_SAN ?= build-sanitizers

.PHONY: run test test-sanitizers bench deps build clean

deps:
	./scripts/installer-dependances.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/programme/mijotine

test: build
	./scripts/lancer-tests.sh $(BUILD)

test-sanitizers: deps
	cmake -S . -B $(BUILD_SAN) -DCMAKE_BUILD_TYPE=Debug -DMIJOTINE_SANITIZERS=ON
	cmake --build $(BUILD_SAN) -j $(JOBS)
	./scripts/lancer-tests.sh $(BUILD_SAN)

bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DMIJOTINE_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	./scripts/lancer-bench.sh build-bench

clean:
	rm -rf $(BUILD) $(BUILD_SAN) build-bench
