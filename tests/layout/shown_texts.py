"""The texts a player sees live in content/texts.json; code asks for them by key.

Fails, naming file and line, at:
- a key the code asks for (TextOf("...") / LinesOf("...")) that game/foundation/TextsShown.cpp does not list, or
  lists as the other kind (one text / lines), and a listed key no code asks for;
- a Japanese string literal in game/ or app/ C++ outside a log line, but in the files still waiting to move
  (STILL_IN_CODE, which must shrink: a file listed there that holds none fails too).
    python3 shown_texts.py SOURCE_ROOT
"""
import pathlib
import re
import sys

# Files whose player-facing texts have not moved to the catalogue yet.
STILL_IN_CODE = {
    "game/endings/EndingGalleryBuilder.cpp",
    "game/endings/EndingsBuilder.cpp",
    "game/hints/HintContainer.cpp",
    "game/hints/HintPanel.cpp",
    "game/hints/HintsBuilder.cpp",
    "game/hints/HintsBuilder.h",
    "game/inventory/InkText.cpp",
    "game/inventory/InventoryBuilder.cpp",
    "game/inventory/ItemBox.cpp",
    "game/inventory/RequiredItemSlot.cpp",
    "game/quiz/QuizContent.h",
    "game/quiz/QuizPanelBuilder.cpp",
    "game/services/AdvertService.h",
    "game/services/PlaceholderAdView.cpp",
    "game/services/PlaceholderAdverts.cpp",
    "game/session/ZoomPanelBuilder.cpp",
    "game/title/OmakeModeBuilder.cpp",
    "game/title/TitleScene.cpp",
    "game/ui/Dialogue.cpp",
    "game/ui/PlayerSettingsBuilder.cpp",
    "game/ui/PopUpsBuilder.cpp",
    "game/ui/SettingPanel.cpp",
    "game/world/BottomUIButton.cpp",
    "game/world/BottomUIButton.h",
    "game/world/CameraController.cpp",
    "game/world/DebagMaster.cpp",
    "game/world/ScreenManager.cpp",
    "game/world/TimeController.cpp",
}

REGISTRY = "game/foundation/TextsShown.cpp"
ASKED = re.compile(r'\b(TextOf|LinesOf)\("([^"]+)"')
LISTED = re.compile(r'^\s*\{"([^"]+)"(?:, (true|false))?')
LITERAL = re.compile(r'"(?:[^"\\\n]|\\.)*"')
JAPANESE = re.compile("[\u3000-\u30ff\u4e00-\u9fff\uff00-\uffef]")
# Log lines are the game's record for whoever reads the log, not something a player sees.
LOG_LINE = re.compile(r"\bLog::\w+\(")


def sources(root):
    for folder in ("game", "app"):
        for path in sorted((root / folder).glob("**/*")):
            if path.suffix in (".h", ".cpp"):
                yield path.relative_to(root).as_posix(), path.read_text(encoding="utf-8")


def faults(root):
    listed = {}
    for number, line in enumerate((root / REGISTRY).read_text(encoding="utf-8").splitlines(), 1):
        if match := LISTED.match(line):
            listed[match.group(1)] = (match.group(2) == "true", number)
    used = set()
    for name, text in sources(root):
        in_code = False
        for number, line in enumerate(text.splitlines(), 1):
            for match in ASKED.finditer(line):
                kind, key = match.groups()
                used.add(key)
                if key not in listed:
                    yield f"{name}:{number}: {key} is not listed in {REGISTRY}"
                elif listed[key][0] != (kind == "LinesOf"):
                    yield f"{name}:{number}: {key} is asked for as {kind} but listed as the other kind"
            if LOG_LINE.search(line):
                continue
            for literal in LITERAL.finditer(line):
                if JAPANESE.search(literal.group(0)):
                    in_code = True
                    if name not in STILL_IN_CODE:
                        yield f"{name}:{number}: {literal.group(0)} belongs in content/texts.json"
        if name in STILL_IN_CODE and not in_code:
            yield f"{name}: holds no shown text any more; take it off STILL_IN_CODE"
    for key, (_, number) in listed.items():
        if key not in used:
            yield f"{REGISTRY}:{number}: {key} is asked for nowhere"


def main():
    found = list(faults(pathlib.Path(sys.argv[1])))
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
