#!/bin/sh
# Builds the save fuzzer with clang (libFuzzer, address and undefined-behaviour sanitizers) and runs it.
#   tests/game/reliability/fuzz.sh [SECONDS] [-- more libFuzzer options]
# The corpus it grows is kept in build/fuzz/corpus (seeded from corpus/ here); findings land in
# build/fuzz/findings. Needs the packages clang and libclang-rt-14-dev.
set -eu
root=$(cd "$(dirname "$0")/../../.." && pwd)
seconds=${1:-600}
[ $# -gt 0 ] && shift
[ "${1:-}" = "--" ] && shift
build=$root/build/fuzz
# -w: clang warns where gcc does not; the gcc builds keep the code warning-free.
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined -w"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DYUKI_BENCH=OFF -DYUKI_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build "$build" --target yuki_save_fuzz -j "${JOBS:-4}"
mkdir -p "$build/corpus" "$build/findings"
cd "$build/findings"
exec "$build/tests/game/reliability/yuki_save_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
  -print_final_stats=1 "$@" "$build/corpus" "$root/tests/game/reliability/corpus"
