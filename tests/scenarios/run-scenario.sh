#!/bin/sh
# Plays one scenario through the real game, headless, over a save folder of its own.
# A scenario is a script FILE.txt, or a folder whose numbered scripts (1.txt, 2.txt, ...) are
# separate starts of the game over the same save folder: quitting and coming back.
game="$1"
scenario="$2"
saves=$(mktemp -d "${TMPDIR:-/tmp}/yuki-scenario-XXXXXX") || exit 1
trap 'rm -rf "$saves"' EXIT
if [ -d "$scenario" ]; then
    parts=$(ls "$scenario"/*.txt | sort -V)
else
    parts="$scenario"
fi
for part in $parts; do
    echo "== $part"
    "$game" --headless --seed 7 --save-dir "$saves" --script "$part" || exit 1
done
