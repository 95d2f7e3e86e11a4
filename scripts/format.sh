#!/usr/bin/env bash
# Formats every C++ file git tracks with the project's .clang-format; `format.sh --check` changes
# nothing and fails, naming each file that differs, so CI refuses an unformatted tree.
set -euo pipefail
cd "$(dirname "$0")/.."
format=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$format" ]; then
  echo "clang-format not found: run scripts/install-deps.sh" >&2
  exit 1
fi
mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
if [ "${1:-}" = --check ]; then
  mapfile -t unformatted < <(printf '%s\0' "${files[@]}" |
    xargs -0 -n 40 -P "$(nproc)" "$format" --dry-run 2>&1 | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning:.*/\1/p' |
    sort -u)
  if [ ${#unformatted[@]} -gt 0 ]; then
    printf 'not formatted (make format): %s\n' "${unformatted[@]}" >&2
    exit 1
  fi
  echo "format: ${#files[@]} files as .clang-format has them"
else
  printf '%s\0' "${files[@]}" | xargs -0 -n 40 -P "$(nproc)" "$format" -i
fi
