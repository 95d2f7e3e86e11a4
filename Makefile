# Two entry points: `make play` and `make test`. Everything else is a helper.
JOBS ?= $(shell nproc)

.PHONY: play test deps build-release build-debug build-asan bench fuzz clean

deps:
	@bash scripts/install-deps.sh

build-release: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

build-debug: deps
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug -j $(JOBS)

build-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)

play: build-release
	./build/release/app/yukiyama $(ARGS)

# The release build is built too, so that what `make play` needs never breaks unseen.
test: build-debug build-asan build-release
	ctest --preset debug -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: build-release
	./build/release/bench/yuki_bench

# Fuzzes the save decoding and start-up (clang libFuzzer, address + undefined) for FUZZ_SECONDS (default 900).
fuzz:
	@bash scripts/install-deps.sh fuzz
	@sh tests/game/reliability/fuzz.sh $(or $(FUZZ_SECONDS),900) -- -fork=2

clean:
	rm -rf build
