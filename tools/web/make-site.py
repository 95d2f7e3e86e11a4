#!/usr/bin/env python3
"""Finishes the browser build's folder: build.json (each program's files and sizes, for the loading
bar) and sw.js (the offline copy's version and file list)."""
import hashlib
import json
import pathlib
import sys

site = pathlib.Path(sys.argv[1])
template = pathlib.Path(sys.argv[2])
programs = {"yukiyama": ["yukiyama.wasm", "yukiyama.data"], "bare": ["bare.wasm"]}

# The bare page is the game's page with the bare program in it, and no manifest: it is no app.
index = (site / "index.html").read_text()
bare = index.replace('data-program="yukiyama"', 'data-program="bare"')
bare = "\n".join(line for line in bare.split("\n") if 'rel="manifest"' not in line)
(site / "bare.html").write_text(bare)

build = {"programs": {}}
for program, names in programs.items():
    present = [n for n in names if (site / n).exists()]
    if not (site / f"{program}.js").exists():
        continue
    build["programs"][program] = [{"name": n, "size": (site / n).stat().st_size} for n in present]
(site / "build.json").write_text(json.dumps(build, indent=1) + "\n")

# Everything the game's page needs, the bare page of the benchmarks left out.
kept = sorted(p.name for p in site.iterdir()
              if p.is_file() and not p.name.startswith("bare") and p.name not in ("sw.js",) and not p.name.endswith(".gz"))
digest = hashlib.sha256()
for name in kept:
    digest.update(name.encode() + b"\0" + (site / name).read_bytes())
files = ["./"] + kept
text = template.read_text().replace("@VERSION@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(files))
(site / "sw.js").write_text(text)
