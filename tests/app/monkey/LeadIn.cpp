/*
 * Flattens scripted plays into plain lists of commands. ScenarioPlays goes through a folder's
 * entries and asks ScenarioPlay for each; that gathers the script files and has AddScript append
 * their commands, calling itself for includes. A file that cannot be read or a bad repeat count
 * throws std::runtime_error.
 */
#include "tests/app/monkey/LeadIn.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "app/control/ControlSession.h"

namespace yuki {
namespace {

namespace fs = std::filesystem;

// A script that includes itself stops here, as the control session stops it.
constexpr int kDeepestInclude = 8;

std::string Trim(const std::string& line) {
    auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

void AddScript(const fs::path& file, std::vector<std::string>& commands, int depth) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    // Depths 0 to 7 are read; at 8 the file is opened but adds nothing.
    for (std::string line; depth < kDeepestInclude && std::getline(in, line);) {
        std::string text = Trim(line);
        if (text.empty() || text.front() == '#' || text.starts_with("expect ")) continue;
        if (!text.starts_with("include ")) {
            commands.push_back(text == "quit" ? "restart" : text);
            continue;
        }
        // As the session plays it: a stretch played TIMES over is that many copies of its commands.
        std::optional<IncludeRequest> include = ParseIncludeRequest(text.substr(8));
        if (!include) throw std::runtime_error(file.string() + ": " + text + ": not a count of times");
        for (int time = 0; time < include->times; ++time)
            AddScript(file.parent_path() / include->file, commands, depth + 1);
    }
}

std::vector<fs::path> NumberedScripts(const fs::path& folder) {
    std::vector<fs::path> parts;
    // Counting up puts 10.txt after 9.txt, which sorting by name would not, and stops at the first
    // gap: with 1, 2 and 4 present, 4 is left out.
    for (int n = 1; fs::exists(folder / (std::to_string(n) + ".txt")); ++n)
        parts.push_back(folder / (std::to_string(n) + ".txt"));
    return parts;
}

}  // namespace

std::vector<std::string> ScenarioPlay(const fs::path& entry) {
    std::vector<fs::path> parts = fs::is_directory(entry) ? NumberedScripts(entry) : std::vector<fs::path>{};
    if (entry.extension() == ".txt" && entry.filename() != "CMakeLists.txt") parts.push_back(entry);
    std::vector<std::string> play;
    for (const fs::path& part : parts) {
        // A part that ended in "quit" has already left a "restart", and a second would start the
        // game twice.
        if (!play.empty() && play.back() != "restart") play.push_back("restart");
        AddScript(part, play, 0);
    }
    return play;
}

std::vector<std::vector<std::string>> ScenarioPlays(const fs::path& folder) {
    std::vector<fs::path> entries;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder)) entries.push_back(entry.path());
    // Directory iteration has no set order, so sorting keeps the plays in the same order
    // everywhere.
    std::sort(entries.begin(), entries.end());
    std::vector<std::vector<std::string>> plays;
    for (const fs::path& entry : entries)
        if (std::vector<std::string> play = ScenarioPlay(entry); !play.empty())
            plays.push_back(std::move(play));
    return plays;
}

}  // namespace yuki
