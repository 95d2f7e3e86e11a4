#pragma once

#include <string>

#include "engine/content/ContentNode.h"

namespace yuki::test {

// The message of the ContentError that `attempt` throws; empty when it throws none.
template <typename Attempt>
std::string ContentErrorOf(Attempt&& attempt) {
    try {
        attempt();
    } catch (const ContentError& error) {
        return error.what();
    }
    return {};
}

}  // namespace yuki::test
