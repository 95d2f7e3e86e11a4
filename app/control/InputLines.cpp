/*
 * Gathers whatever bytes have come into a buffer and cuts lines from it, reading at most one chunk
 * a call.
 */
#include "app/control/InputLines.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace yuki {

void InputLines::readChunk() {
    pollfd ready{_fd, POLLIN, 0};
    // A timeout of zero makes poll return at once, so read is not reached while nothing waits.
    if (_ended || poll(&ready, 1, 0) <= 0) return;
    char chunk[4096];
    ssize_t got = read(_fd, chunk, sizeof chunk);
    // An interrupted read is left for the next call; other failures count as the end of input.
    if (got > 0)
        _buffer.append(chunk, static_cast<std::size_t>(got));
    else if (got == 0 || errno != EINTR)
        _ended = true;
}

std::optional<std::string> InputLines::Next() {
    if (_buffer.find('\n') == std::string::npos) readChunk();
    std::size_t end = _buffer.find('\n');
    if (end == std::string::npos) {
        if (!_ended || _buffer.empty()) return std::nullopt;
        end = _buffer.size();
    }
    std::string line = _buffer.substr(0, end);
    _buffer.erase(0, std::min(end + 1, _buffer.size()));
    return line;
}

}  // namespace yuki
