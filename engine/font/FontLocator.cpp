#include "engine/font/FontLocator.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace yuki {

std::vector<std::string> FontLocator::IpaGothicCandidates() {
    return _WithOverride("ipag.ttf", {
                                         "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
                                         "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
                                         "/usr/share/fonts/ipa-gothic/ipag.ttf",
                                         "/usr/share/fonts/OTF/ipag.ttf",
                                         "/usr/share/fonts/TTF/ipag.ttf",
                                         "/usr/local/share/fonts/ipag.ttf",
                                     });
}

std::vector<std::string> FontLocator::DejaVuSansCandidates() {
    return _WithOverride("DejaVuSans.ttf", {
                                               "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                               "/usr/share/fonts/dejavu/DejaVuSans.ttf",
                                               "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans.ttf",
                                               "/usr/share/fonts/TTF/DejaVuSans.ttf",
                                               "/usr/local/share/fonts/DejaVuSans.ttf",
                                           });
}

std::string FontLocator::Find(const std::vector<std::string>& candidates) {
    for (const auto& path : candidates) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        if (std::ifstream(path, std::ios::binary).good()) return path;
    }
    return {};
}

std::string FontLocator::Joined(const std::vector<std::string>& candidates) {
    std::string out;
    for (const auto& path : candidates) {
        if (!out.empty()) out += ", ";
        out += path;
    }
    return out;
}

std::vector<std::string> FontLocator::_WithOverride(const std::string& fileName, std::vector<std::string> known) {
    const char* dir = std::getenv("YUKI_FONT_DIR");
    if (dir != nullptr && *dir != '\0') known.insert(known.begin(), (std::filesystem::path(dir) / fileName).string());
    return known;
}

}  // namespace yuki
