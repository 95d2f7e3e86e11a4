#!/usr/bin/env python3
"""Cuts the game's fonts down to the characters its texts use, for the browser build:
subset-fonts.py OUT_DIR SOURCE_ROOT FONT... writes OUT_DIR/<font's file name> for each FONT.
The characters are every one in the content files and in the stand-in adverts (the last texts still
written in code), with printable ASCII and the symbols the game draws from its code (SYMBOLS, which
tests/layout/shown_texts.py holds to every symbol in a literal of game/ or app/)."""
import pathlib
import subprocess
import sys

out_dir = pathlib.Path(sys.argv[1])
root = pathlib.Path(sys.argv[2])
fonts = [pathlib.Path(f) for f in sys.argv[3:]]

SYMBOLS = "●★■▲▼◀▶↻×♯♮♭♪♫♬−…、。「」『』（）！？ー〜・　①②③④⑤⑥⑦⑧⑨"

chars = set(chr(c) for c in range(0x20, 0x7F))
chars |= set(SYMBOLS)
sources = list((root / "content").rglob("*.json"))
sources += (root / "game" / "services").rglob("*.cpp")
for source in sources:
    chars |= set(source.read_text(encoding="utf-8"))
codes = sorted(ord(c) for c in chars if ord(c) >= 0x20)

out_dir.mkdir(parents=True, exist_ok=True)
unicodes = out_dir / "unicodes.txt"
unicodes.write_text("\n".join(f"U+{c:04X}" for c in codes) + "\n")
for font in fonts:
    subprocess.run(["pyftsubset", str(font), f"--unicodes-file={unicodes}", f"--output-file={out_dir / font.name}",
                    "--layout-features=*", "--notdef-outline", "--name-IDs=*"], check=True)
unicodes.unlink()
