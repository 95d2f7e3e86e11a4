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
    # The plays were written over the stand-in adverts, whose loads draw from the game's random stream:
    # the puzzles they solve are those of that stream, and they close the adverts that stand in the way.
    "$game" --headless --seed 7 --sample-adverts --save-dir "$saves" --script "$part" || exit 1
done
