# Two entry points: `make play` and `make test`. Everything else is a helper.
JOBS ?= $(shell nproc)

.PHONY: play test test-debug format check-format deps deps-web build-release build-debug build-asan web test-web bench fuzz clean

deps:
	@bash scripts/install-deps.sh

deps-web:
	@bash scripts/install-deps.sh
	@bash scripts/install-deps.sh web

# The release build makes what ships and what measures it: the game, the icon the browser build takes,
# the benchmarks. Its test programs are left out, because every test runs in the sanitizer build (and in
# the debug one): on a machine of two cores they would cost a quarter of `make test`.
RELEASE_PROGRAMS := yukiyama yuki_icon yuki_screensheet yuki_bench yuki_bare_window yuki_floor_window

build-release: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target $(RELEASE_PROGRAMS)

build-debug: deps
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug -j $(JOBS)

build-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)

play: build-release
	./build/release/app/yukiyama $(ARGS)

# The browser build in build/web, ready to serve (see README): the release build draws its icon.
web: deps-web build-release
	@mkdir -p build/web
	@./build/release/tools/icon/yuki_icon build/web
	@cmake --preset web >/dev/null
	@cmake --build --preset web -j $(JOBS)

# The page and the game in headless Chromium, over a server of the tests' own on 127.0.0.1.
test-web: web
	node --test --test-concurrency=1 tests/web/

# Every test runs in the sanitizer build, which checks what the debug build would and more, so the debug
# build is left to `make test-debug`: on a machine of two cores its build would take a third of the time.
# The release build is built too, so that what `make play` needs never breaks unseen.
test: check-format build-asan build-release web
	ctest --preset asan -j $(JOBS)
	node --test --test-concurrency=1 tests/web/

# One style for every C++ file: `make format` applies .clang-format, `make check-format` (part of
# `make test`) fails on a file that differs.
format: deps
	@bash scripts/format.sh

check-format: deps
	@bash scripts/format.sh --check

test-debug: build-debug
	ctest --preset debug -j $(JOBS)

bench: build-release
	./build/release/bench/yuki_bench

# Fuzzes the save decoding and start-up (clang libFuzzer, address + undefined) for FUZZ_SECONDS (default 900).
fuzz:
	@bash scripts/install-deps.sh fuzz
	@sh tests/game/reliability/fuzz.sh $(or $(FUZZ_SECONDS),900) -- -fork=2

clean:
	rm -rf build
