#!/usr/bin/env python3
"""Frame time of the game's busiest view against the floor of a frame, taken in turns.

Each round runs the game's `--bench SECONDS` (the busiest view with snow at its top rate, post-processing and
the full interface, against the renderer's own bare frame) and then yuki_floor_window for as long (clear, one
full-screen pass that samples a picture and darkens its edges, swap). Rounds alternate, so the machine's load
weighs on both alike. Prints each round, then the means and the ratio of the scene to the floor.

Usage: bench/frame-floor.py BUILD_DIR [--rounds N] [--seconds S]
Run it as the README says (SDL_VIDEODRIVER=offscreen, LP_NUM_THREADS=2 for two rasteriser threads).
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

MEAN = re.compile(r"^(scene|bare|floor) mean ([0-9.]+) ms p95 ([0-9.]+) ms", re.M)


def means(command, env):
    done = subprocess.run(command, env=env, capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"{' '.join(command)} failed ({done.returncode}):\n{done.stderr[-2000:]}")
    found = {kind: (float(mean), float(p95)) for kind, mean, p95 in MEAN.findall(done.stdout)}
    if not found:
        sys.exit(f"{' '.join(command)} printed no frame times:\n{done.stdout[-2000:]}")
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--seconds", type=float, default=5)
    args = parser.parse_args()
    game = os.path.join(args.build, "app", "yukiyama")
    floor = os.path.join(args.build, "bench", "yuki_floor_window")
    env = dict(os.environ)
    env.setdefault("SDL_VIDEODRIVER", "offscreen")
    env.setdefault("SDL_AUDIODRIVER", "dummy")
    seconds = f"{args.seconds:g}"
    taken = {"scene": [], "bare": [], "floor": []}
    for round_ in range(1, args.rounds + 1):
        save = tempfile.mkdtemp(prefix="yuki-floor-")
        try:
            found = means([game, "--save-dir", save, "--bench", seconds], env)
        finally:
            shutil.rmtree(save, ignore_errors=True)
        found.update(means([floor, "--seconds", seconds], env))
        for kind in taken:
            taken[kind].append(found[kind][0])
        print(f"round {round_}: " + "   ".join(f"{k} {found[k][0]:.2f} ms (p95 {found[k][1]:.2f})" for k in taken))
    mean = {kind: statistics.mean(values) for kind, values in taken.items()}
    print("   ".join(f"{kind} mean {value:.2f} ms" for kind, value in mean.items()))
    print(f"scene/floor {mean['scene'] / mean['floor']:.2f}   bare/floor {mean['bare'] / mean['floor']:.2f}")


if __name__ == "__main__":
    main()
