#pragma once

#include <filesystem>

namespace yuki {

// The folder of the game's files, handed in by the host: content/ (the authored JSON), fonts/ (the fonts
// the text is drawn in), sound/ (one <clip>.wav per clip) and phrases.txt (where the texts' lines may
// break). A desktop build keeps it beside its program; a browser page in the files it loads. Nothing in the
// engine or the game names a folder of the machine.
class AssetFolder {
  public:
    // The folder at `root`; a ContentError that names it when it holds no content/ folder.
    static AssetFolder At(const std::filesystem::path& root);

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path content() const { return root_ / "content"; }
    std::filesystem::path fonts() const { return root_ / "fonts"; }
    std::filesystem::path sounds() const { return root_ / "sound"; }
    // Where the shipped texts may break between lines, worked out by the build.
    std::filesystem::path phrases() const { return root_ / "phrases.txt"; }

    // The host hands in the folder for the run, before anything reads from it.
    static void Use(AssetFolder folder);
    // The folder the host handed in; a ContentError when it has handed in none.
    static const AssetFolder& Current();

  private:
    explicit AssetFolder(std::filesystem::path root) : root_(std::move(root)) {}
    std::filesystem::path root_;
};

}  // namespace yuki
