#!/usr/bin/env python3
"""Peak memory of a whole play: a random play (the kill test's player, seeded) is recorded headless
until it reaches an ending (or the day runs out), or COMMANDS commands; the recording is then
played again as a script, headless and in the window (SDL_VIDEODRIVER=offscreen, stepped as fast as
frames go), each over a fresh save, and the peak resident memory of each process is printed.

With --script FILE a given play (a scenario's script) is measured instead of a recorded one.

Usage: bench/play-memory.py BUILD_DIR [--commands N] [--seed S] [--keep SCRIPT | --script FILE]
"""

import argparse
import json
import os
import random
import runpy
import shutil
import subprocess
import sys
import tempfile
import types

HERE = os.path.dirname(os.path.abspath(__file__))
# The kill test's player is a script with a dash in its name, so it is loaded by path.
kill_play = types.SimpleNamespace(
    **runpy.run_path(os.path.join(HERE, "..", "tests", "game", "reliability", "kill-play.py")))


def record(game, seed, commands):
    """The commands of one random play, and how far it went."""
    folder = tempfile.mkdtemp(prefix="yuki-play-")
    player = kill_play.Game(game, folder, seed, os.devnull)
    rng = random.Random(seed)
    played, clock, ending = [], 0, None
    try:
        player.ask("state")
        while len(played) < commands:
            line = kill_play.next_command(player, rng)
            if not player.ask(line).get("ok"):
                continue
            played.append(line)
            clock = max(clock, player.ask("state")["state"].get("clock", 0))
            revealed = [line for line in player.ask("log")["lines"] if line.startswith("revealEnding")]
            if revealed or clock >= 500:
                ending = revealed[0].split(":")[-1] if revealed else "the day ran out"
                played.append("advance 5")
                break
        player.quit()
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    return played, clock, ending


def peak_rss_mb(command, env):
    folder = tempfile.mkdtemp(prefix="yuki-play-")
    try:
        proc = subprocess.Popen([c.replace("{save}", folder) for c in command], env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(proc.pid, 0)
        if status != 0:
            sys.exit(f"{' '.join(command)} failed: {status}")
        return usage.ru_maxrss / 1024
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--commands", type=int, default=4000)
    parser.add_argument("--seed", type=int, default=3)
    parser.add_argument("--keep", help="write the recorded play here")
    parser.add_argument("--script", help="measure this play instead of recording one")
    args = parser.parse_args()
    game = os.path.join(args.build, "app", "yukiyama")
    figures = {}
    script = args.script
    if not script:
        played, clock, ending = record(game, args.seed, args.commands)
        script = args.keep or os.path.join(tempfile.mkdtemp(prefix="yuki-play-"), "play.txt")
        with open(script, "w") as f:
            f.write("\n".join(played) + "\n")
        figures = {"commands": len(played), "clock reached": clock, "ending": ending}
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    base = ["--save-dir", "{save}", "--seed", str(args.seed), "--script", script]
    figures["headless peak MB"] = round(peak_rss_mb([game, "--headless"] + base, env), 1)
    figures["windowed peak MB"] = round(peak_rss_mb([game] + base, env), 1)
    print(json.dumps(figures))


if __name__ == "__main__":
    main()
