"""The engine and the game stay free of any one platform, so that a back end is a folder of its own.

Fails, naming file and line, when a source outside the back ends includes a platform library or a back end's
header, or names a folder of the machine instead of taking the asset folder the host hands in, or when the
game or an engine module other than a back end links a back end.
    python3 platform_seams.py SOURCE_ROOT
"""
import re
import sys

import tree_check

PLATFORM_LIBRARY = re.compile(r'#\s*include\s*<(SDL[^>]*|epoxy/[^>]*|GLES\d?/[^>]*|emscripten[^>]*|AL/[^>]*)>')
BACK_END_HEADER = re.compile(r'#\s*include\s*"engine/platform/(sdl|web|headless)/')
MACHINE_FOLDER = re.compile(r'"/usr/|YUKI_\w*(CONTENT|SOUND|FONT)\w*')
BACK_END_LIBRARY = re.compile(r'\byuki_(sdl|web|headless)\b|\bsdl2\b|SDL2_mixer|PkgConfig::\w*SDL', re.IGNORECASE)

# Where a platform may come in: the back ends themselves, the one GL header, and the desktop host.
BACK_ENDS = ("engine/platform/sdl/", "engine/platform/web/", "engine/platform/headless/")
GL_HEADER = "engine/render/Gl.h"


def faults(root):
    for path in sorted(root.glob("engine/**/*")) + sorted(root.glob("game/**/*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        name = path.relative_to(root).as_posix()
        back_end = name.startswith(BACK_ENDS)
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if PLATFORM_LIBRARY.search(line) and not back_end and name != GL_HEADER:
                yield f"{name}:{number}: a platform library outside the back ends: {line.strip()}"
            if BACK_END_HEADER.search(line) and not back_end:
                yield f"{name}:{number}: a back end's header outside the back ends: {line.strip()}"
            if MACHINE_FOLDER.search(line):
                yield f"{name}:{number}: a folder of the machine instead of the asset folder: {line.strip()}"


def linked_back_ends(root):
    for path in sorted(root.glob("engine/**/CMakeLists.txt")) + sorted(root.glob("game/**/CMakeLists.txt")):
        name = path.relative_to(root).as_posix()
        if name.startswith(BACK_ENDS) or name == "engine/platform/CMakeLists.txt":
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if BACK_END_LIBRARY.search(line) and not line.lstrip().startswith("#"):
                yield f"{name}:{number}: links a back end: {line.strip()}"




if __name__ == "__main__":
    sys.exit(tree_check.run(faults, linked_back_ends))
