#!/usr/bin/env python3
"""Start-up of the game against a bare SDL2 + OpenGL program, each timed from process start to its exit
right after the frame in question (so both sides pay their teardown):

  bare          yuki_bare_window: window, GL 3.3 core context, one clear, swap, quit
  title         the game's first frame of the title scene (an empty script)
  interactive   the first frame of the game scene that takes a tap: through the title's fade-in, the
                start button, the load and the fade-in of the game scene (111 frames at 1/30 s, stepped
                as fast as they go), until the opening talk's button can be tapped

each headless (--headless) and windowed (SDL_VIDEODRIVER=offscreen), over a fresh save folder per run.
Prints one line per measurement: median and fastest of N runs, and the median's ratio to the bare one.

Usage: bench/startup.py BUILD_DIR [--runs N]
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

INTERACTIVE = """advance 1.1
tap ui/StartButton
advance 2.6
expect target ui/NextButton
"""


def timed(command, env):
    began = time.perf_counter()
    done = subprocess.run(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    seconds = time.perf_counter() - began
    if done.returncode != 0:
        sys.exit(f"{' '.join(command)} failed ({done.returncode}):\n{done.stderr.decode()[-2000:]}")
    return seconds


def measure(command, env, runs, fresh_save):
    times = []
    for _ in range(runs):
        folder = tempfile.mkdtemp(prefix="yuki-start-")
        try:
            times.append(timed([c.replace("{save}", folder) for c in command], env))
        finally:
            shutil.rmtree(folder, ignore_errors=True)
    return statistics.median(times), min(times)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=20)
    args = parser.parse_args()
    game = os.path.join(args.build, "app", "yukiyama")
    bare = os.path.join(args.build, "bench", "yuki_bare_window")
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    scripts = tempfile.mkdtemp(prefix="yuki-start-scripts-")
    title, interactive = os.path.join(scripts, "title.txt"), os.path.join(scripts, "interactive.txt")
    open(title, "w").close()
    with open(interactive, "w") as f:
        f.write(INTERACTIVE)
    base = [game, "--save-dir", "{save}", "--seed", "1", "--script"]
    rows = [("bare", [bare])]
    for mode, extra in (("headless", ["--headless"]), ("windowed", [])):
        rows.append((f"{mode} title", base[:1] + extra + base[1:] + [title]))
        rows.append((f"{mode} interactive", base[:1] + extra + base[1:] + [interactive]))
    bare_median = None
    for name, command in rows:
        median, fastest = measure(command, env, args.runs, True)
        bare_median = bare_median or median
        print(f"{name:22s} median {median * 1000:7.1f} ms   fastest {fastest * 1000:7.1f} ms   "
              f"ratio {median / bare_median:5.2f}")
    shutil.rmtree(scripts, ignore_errors=True)


if __name__ == "__main__":
    main()
