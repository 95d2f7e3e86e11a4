#!/usr/bin/env python3
"""Draws docs/screens.png: the game's screens, from scripted plays, as one contact sheet.

    python3 tools/screens/screens.py [--build build/release] [--out docs/screens.png] [--keep DIR]

Each play below is a scenario of tests/scenarios with its includes spelled out; a shot is taken right
after the first line that matches its pattern (the script has already waited there for the screen to
settle), and a detour opens a panel, takes its shot and closes it again before the play goes on. The
plays run in the real game in a hidden window (SDL's offscreen driver), portrait 540 x 960 and one in a
landscape 1280 x 720 window, two at a time; yuki_screensheet (built beside the game) lays the shots out.
A play that stops (a step's expectation failed) names its script line and the sheet is not written.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCENARIOS = os.path.join(ROOT, "tests", "scenarios")
PORTRAIT = "540x960"
LANDSCAPE = "1280x720"

# Opens a panel, shoots it and closes it; the play goes on as it was.
CHECKLIST = ["tap ui/ChecklistButton", "advance 0.7", "shot checklist", "tap ui/ChecklistCloseButton", "advance 0.5"]
HINTS = ["tap ui/HintButton", "advance 0.7", "shot hints", "tap ui/CloseButton", "advance 0.5"]
SETTINGS = ["tap ui/SettingButton", "advance 0.7", "shot settings", "tap ui/SettingCloseButton", "advance 0.5"]
GALLERY = ["tap ui/EndingGalleryButton", "advance 0.7", "shot gallery", "tap ui/EndingCloseButton",
           "advance 0.5"]
# The selected slot tapped again shows the item in the zoomed view, and the back button closes it.
ZOOM = ["tap ui/Slot/0", "advance 0.5", "tap ui/Slot/0", "advance 1", "shot zoom", "tap ui/NextButton",
        "advance 0.5", "tap ui/NextButton", "advance 0.5", "tap ui/ZoomCloseButton", "advance 0.5"]

# An item of the bar in the zoomed view once its messages are read, so that what is drawn on it shows whole.
def zoomed(slot, shot, then=()):
    reads = ["tap ui/NextButton", "advance 1"] * 3
    return (["tap ui/Slot/%d" % slot, "advance 0.5", "tap ui/Slot/%d" % slot, "advance 1"] + reads +
            ["shot " + shot] + list(then) + ["tap ui/ZoomCloseButton", "advance 0.5"])


BEFORE, AFTER = "before", "after"


# A tap on the sky, which reaches nothing, answered by a puff of snow at the finger.
PUFF = ["tap-at 300 760", "advance 0.15", "shot puff", "advance 1"]
# The cave memo in slot 7 at the dark cave, front and back; the tin sheet as the forest's step zooms it.
MEMO = zoomed(7, "memo", ["tap ui/TurnOverItem", "advance 1", "shot memo-back"])

# (pattern of the line after which to insert, lines to insert); each pattern is used once, at its first match.
FIELD_SHOTS = [
    (r"^expect state clock == 40$", ["shot field"] + PUFF + HINTS),
    (r"^expect state camera.direction == 2$", ["shot way-on"]),
    (r"^expect state inventory contains Quiz0Hint$", ["advance 0.5", "shot field-item"] + CHECKLIST),
    (BEFORE, r"^tap camera/ZoomPoint/Quiz6Hint$", ["shot tin"]),
    (r"^expect state inventory contains Quiz4Hint$", MEMO),
    (r"^expect state panels contains quiz/0$", ["shot quiz0"]),
    (r"^expect state panels contains quiz/1$", ["shot quiz1"]),
    (r"^expect state panels == \[\"quiz/6\"\]$", ["shot quiz6"]),
    (r"^expect state panels == \[\"quiz/2\"\]$", ["shot quiz2"]),
    (r"^expect state panels == \[\"quiz/3\"\]$", ["shot quiz3"]),
    (r"^expect state panels == \[\"quiz/4\"\]$", ["shot quiz4"]),
    (r"^expect state panels == \[\"quiz/5\"\]$", ["shot quiz5"]),
]
TITLE = ["advance 1.1", "shot title"]


def expand(path):
    """The commands of a script with its includes spelled out, as the session runs them."""
    lines = []
    folder = os.path.dirname(path)
    for line in open(path, encoding="utf-8"):
        line = line.rstrip("\n")
        words = line.split()
        if words and words[0] == "include":
            times = int(words[2]) if len(words) > 2 else 1
            for _ in range(times):
                lines += expand(os.path.join(folder, words[1]))
        elif words and not line.startswith("#"):
            lines.append(line)
    return lines


def with_shots(lines, rules):
    """A rule (pattern, lines) inserts after its line; a rule (BEFORE, pattern, lines) before it."""
    rules = [rule if rule[0] is BEFORE else (AFTER,) + tuple(rule) for rule in rules]
    out = []
    for line in lines:
        after = []
        for i, (where, pattern, insert) in enumerate(rules):
            if insert is not None and re.search(pattern, line):
                (out if where is BEFORE else after).extend(insert)
                rules[i] = (where, pattern, None)
                break
        out.append(line)
        out += after
    return out


def play(name, window, *segments):
    """A play: scripts run one after another over one save folder, as a player quits and comes back."""
    return {"name": name, "window": window, "segments": segments}


def plays():
    survival = with_shots(expand(os.path.join(SCENARIOS, "survival4.txt")), FIELD_SHOTS)
    # The night: once the day is ended from the checklist, at the snow cave in the dark.
    ended = survival.index("tap ui/GameOverButton")
    night_at = next(i for i in range(ended, len(survival)) if survival[i] == "expect state camera.scene == 7")
    survival.insert(night_at + 1, "shot night")
    survival = TITLE + survival + ["advance 2", "shot survival-ending"]
    # Started again after the survival: the title with its bonus button, and the bonus mode.
    bonus = ["advance 1.5", "shot title-after", "tap ui/OmakeButton", "advance 3", "shot bonus"]
    bad = expand(os.path.join(SCENARIOS, "bad1-cornice.txt")) + ["advance 2", "shot bad-ending"]
    # Started again after the bad ending: a new play, whose gallery shows the ending reached.
    # After an ending the next start is a new play: its opening talk comes first.
    again = expand(os.path.join(SCENARIOS, "steps", "opening.inc")) + GALLERY + SETTINGS
    item = expand(os.path.join(SCENARIOS, "steps", "opening.inc"))
    item += expand(os.path.join(SCENARIOS, "steps", "to-the-ridge.inc"))
    item = with_shots(item, [(r"^expect state inventory contains Quiz0Hint$", ZOOM)])
    # Started again over the play in progress: the title offers to go on with it.
    resumed = ["advance 1.1", "shot title-continue"]
    fog = expand(os.path.join(SCENARIOS, "bad2-fog.txt")) + ["advance 2", "shot bad-ending"]
    cave = expand(os.path.join(SCENARIOS, "bad4-dark-cave.txt")) + ["advance 2", "shot bad-ending"]
    landscape = TITLE + with_shots(expand(os.path.join(SCENARIOS, "steps", "opening.inc")) +
                                   expand(os.path.join(SCENARIOS, "steps", "to-the-ridge.inc")),
                                   [(r"^expect state clock == 40$", ["shot field"] + HINTS),
                                    (r"^expect state inventory contains Quiz0Hint$", ZOOM),
                                    (r"^expect state panels contains quiz/0$", ["shot quiz0"])])
    return [play("survival", PORTRAIT, survival, bonus), play("bad", PORTRAIT, bad, again),
            play("item", PORTRAIT, item, resumed), play("fog", PORTRAIT, fog), play("cave", PORTRAIT, cave),
            play("landscape", LANDSCAPE, landscape)]


# The sheet: rows of (play, shot, label).
ROWS = [
    [("survival", "title", "タイトル"), ("survival", "field", "フィールド"), ("survival", "field-item", "アイテム"),
     ("item", "zoom", "ズーム"), ("survival", "checklist", "チェックリスト"), ("survival", "hints", "ヒント"),
     ("bad", "settings", "設定")],
    [("survival", "quiz%d" % n, "クイズ%d" % n) for n in range(7)],
    [("survival", "night", "夜"), ("survival", "survival-ending", "生還エンド"), ("bad", "bad-ending", "バッドエンド"),
     ("bad", "gallery", "ギャラリー"), ("survival", "title-after", "タイトル (おまけ)"), ("survival", "bonus", "おまけ")],
    [("survival", "way-on", "行き先の目印"), ("survival", "puff", "何もない所をタップ"), ("survival", "tin", "ブリキの板"),
     ("survival", "memo", "メモ (表)"), ("survival", "memo-back", "メモ (裏)"), ("fog", "bad-ending", "霧の中の滑落"),
     ("cave", "bad-ending", "暗闇の洞窟"), ("item", "title-continue", "つづきから")],
    [("landscape", "title", "横長: タイトル"), ("landscape", "field", "横長: フィールド"),
     ("landscape", "hints", "横長: ヒント"), ("landscape", "zoom", "横長: ズーム"), ("landscape", "quiz0", "横長: クイズ0")],
]


def run(game, work, p):
    folder = os.path.join(work, p["name"])
    # Every play starts from no save at all.
    shutil.rmtree(os.path.join(folder, "save"), ignore_errors=True)
    os.makedirs(os.path.join(folder, "save"))
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    for number, lines in enumerate(p["segments"], 1):
        script = os.path.join(folder, "play%d.txt" % number)
        with open(script, "w", encoding="utf-8") as f:
            for line in lines:
                if line.startswith("shot "):
                    line = "screenshot " + os.path.join(folder, line.split()[1] + ".png")
                f.write(line + "\n")
        done = subprocess.run([game, "--seed", "7", "--save-dir", os.path.join(folder, "save"),
                               "--window", p["window"], "--script", script],
                              env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if done.returncode != 0:
            return p["name"], done.returncode, [script] + done.stderr.strip().splitlines()[-3:]
    return p["name"], 0, []


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "release"))
    parser.add_argument("--out", default=os.path.join(ROOT, "docs", "screens.png"))
    parser.add_argument("--keep", help="write the single shots into this folder and keep them")
    parser.add_argument("--height", type=int, default=480, help="height of each picture on the sheet")
    parser.add_argument("--play", action="append", help="run only this play (survival, bad, item, fog, cave, "
                        "landscape); "
                        "the others' shots must be in --keep already")
    args = parser.parse_args()
    game = os.path.join(args.build, "app", "yukiyama")
    sheet = os.path.join(args.build, "tools", "screens", "yuki_screensheet")
    for tool in (game, sheet):
        if not os.access(tool, os.X_OK):
            sys.exit("screens.py: %s is missing (cmake --build %s --target yukiyama yuki_screensheet)"
                     % (tool, args.build))
    work = args.keep or tempfile.mkdtemp(prefix="yuki-screens-")
    with ThreadPoolExecutor(max_workers=2) as pool:
        chosen = [p for p in plays() if not args.play or p["name"] in args.play]
        results = list(pool.map(lambda p: run(game, work, p), chosen))
    failed = [r for r in results if r[1] != 0]
    for name, code, tail in failed:
        print("play %s stopped (status %d):\n  %s" % (name, code, "\n  ".join(tail)), file=sys.stderr)
    if failed:
        sys.exit(1)
    manifest = os.path.join(work, "manifest.txt")
    with open(manifest, "w", encoding="utf-8") as f:
        for row in ROWS:
            for name, shot, label in row:
                f.write("%s %s\n" % (os.path.join(work, name, shot + ".png"), label))
            f.write("\n")
    sys.exit(subprocess.run([sheet, args.out, str(args.height), manifest]).returncode)


if __name__ == "__main__":
    main()
