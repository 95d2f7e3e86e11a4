// Works out where the game's texts may break between lines, once, when the game is built, so that the
// game itself (and a browser build) needs no ICU. Usage:
//   yuki_phrasebreak OUT ROOT FILE...
// FILE names a content file (.json: every string value) or a game source (any other: its string
// literals), relative to ROOT; OUT gets one line per shown paragraph (see engine/font/PhraseTable.h).
#include <unicode/uclean.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "tools/phrasebreak/Phrases.h"
#include "tools/phrasebreak/TextSources.h"

namespace {

using namespace yuki::phrasebreak;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int Run(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: yuki_phrasebreak OUT ROOT FILE...\n";
        return 2;
    }
    std::filesystem::path out = argv[1], root = argv[2];
    PhraseSplitter splitter;
    std::ostringstream table;
    table << "# Phrase breaks of the shipped texts, written by yuki_phrasebreak; do not edit.\n";
    std::set<std::pair<std::string, std::string>> written;
    for (int i = 3; i < argc; ++i) {
        std::string origin = argv[i];
        std::string text = ReadFile(root / origin);
        std::vector<std::string> strings;
        try {
            strings = origin.ends_with(".json") ? JsonStrings(text) : CppStrings(text);
        } catch (const std::exception& error) {
            throw std::runtime_error(origin + ": " + error.what());
        }
        for (const std::string& s : strings) {
            for (const std::string& paragraph : ShownParagraphs(s)) {
                // A tab separates phrases in the table; a text holding one keeps the per-character rules.
                if (paragraph.find('\t') != std::string::npos || paragraph.find('\r') != std::string::npos)
                    continue;
                if (!written.insert({origin, paragraph}).second) continue;
                table << TableLine(origin, splitter.Split(paragraph)) << "\n";
            }
        }
    }
    // Written whole at the end, so that a failed run leaves no half table for the build to take as done.
    std::filesystem::path partial = out;
    partial += ".part";
    {
        std::ofstream file(partial, std::ios::binary);
        file << table.str();
        if (!file.flush()) throw std::runtime_error("cannot write " + partial.string());
    }
    std::filesystem::rename(partial, out);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int status = 0;
    try {
        status = Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "yuki_phrasebreak: " << error.what() << "\n";
        status = 1;
    }
    // ICU keeps its data and caches until told; letting them go keeps the sanitizer build's leak check quiet.
    u_cleanup();
    return status;
}
