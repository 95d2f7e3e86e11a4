#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace yuki {

// A fresh folder under the system temp folder, removed with everything in it at the end of the test.
class TempDir {
  public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "yuki-save-XXXXXX").string();
        if (mkdtemp(pattern.data())) _path = pattern;
    }
    ~TempDir() {
        std::error_code error;
        if (!_path.empty()) std::filesystem::remove_all(_path, error);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path File(const std::string& name) const { return _path / name; }

  private:
    std::filesystem::path _path;
};

}  // namespace yuki
