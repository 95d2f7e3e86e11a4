#!/bin/sh
# Builds the save fuzzer with clang (libFuzzer, address and undefined-behaviour sanitizers) and runs it.
#   tests/game/reliability/fuzz.sh [SECONDS] [-- more libFuzzer options]
# WAYS=decode fuzzes the value decoding alone, thousands of times faster than with the scene starts.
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
target=yuki_save_fuzz
corpus=$build/corpus
if [ "${WAYS:-all}" = decode ]; then
  target=yuki_save_fuzz_decode
  corpus=$build/corpus-decode
fi
cmake --build "$build" --target "$target" -j "${JOBS:-4}"
mkdir -p "$corpus" "$build/findings"
cd "$build/findings"
exec "$build/tests/game/reliability/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
  -print_final_stats=1 "$@" "$corpus" "$root/tests/game/reliability/corpus"
