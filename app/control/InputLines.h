#pragma once

#include <optional>
#include <string>

namespace yuki {

// Lines of a file descriptor (standard input) taken without waiting, so that a window can go on
// drawing while no command has come.
class InputLines {
  public:
    explicit InputLines(int fd) : _fd(fd) {}

    // The next whole line if one has come; a last line without its newline comes at the end of input.
    std::optional<std::string> Next();
    bool ended() const { return _ended && _buffer.empty(); }

  private:
    void readChunk();

    int _fd;
    std::string _buffer;
    bool _ended = false;
};

}  // namespace yuki
