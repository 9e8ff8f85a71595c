/*
 * Collects standard input in a buffer and hands it out line by line, reading more only when no
 * complete line is buffered.
 */
#include "LineReader.h"

#include <poll.h>
#include <unistd.h>

namespace Gearvolt {

bool LineReader::TakeLine(std::string& line) {
  const std::size_t end = _buffer.find('\n');
  if (end == std::string::npos) return false;
  line = _buffer.substr(0, end);
  _buffer.erase(0, end + 1);
  return true;
}

LineReader::Status LineReader::Next(std::string& line) {
  while (!TakeLine(line)) {
    if (_closed) {
      if (_buffer.empty()) return Status::Closed;
      line.swap(_buffer);  // a last line without its end
      _buffer.clear();
      return Status::Line;
    }
    pollfd input{STDIN_FILENO, POLLIN, 0};
    // A timeout of -1 waits without limit; 0 returns at once.
    const int ready = poll(&input, 1, _blocking ? -1 : 0);
    if (ready == 0) return Status::Waiting;
    char chunk[4096];
    const ssize_t got = ready < 0 ? -1 : read(STDIN_FILENO, chunk, sizeof chunk);
    if (got <= 0) {
      // Errors and end of input both close the reader; the next pass delivers any unfinished line
      // first.
      _closed = true;
      continue;
    }
    _buffer.append(chunk, static_cast<std::size_t>(got));
  }
  return Status::Line;
}

}  // namespace Gearvolt
