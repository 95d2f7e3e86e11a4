#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace yuki {

// The scripted plays under `folder` as the monkey replays them: every FILE.txt, and every folder of
// numbered scripts (1.txt, 2.txt, ...) joined with a "restart" where one process ends and the next
// begins. Includes are spelt out; comments and expectations are left out, and a script's own
// "quit" becomes a "restart". In name order; none when the folder is missing.
std::vector<std::vector<std::string>> ScenarioPlays(const std::filesystem::path& folder);
// One of them: a script FILE.txt or a folder of numbered scripts; none for anything else.
std::vector<std::string> ScenarioPlay(const std::filesystem::path& entry);

// The game seed the scripted plays were written against, as their runner passes it.
inline constexpr std::uint64_t kScenarioSeed = 7;

}  // namespace yuki
