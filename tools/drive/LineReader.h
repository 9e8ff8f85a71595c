#pragma once
/// Lines from standard input: waited for, or only taken when already there, so that a game in
/// real time keeps running between commands.

#include <string>

namespace Gearvolt {

class LineReader {
 public:
  enum class Status { Line, Waiting, Closed };

  explicit LineReader(bool blocking) : _blocking(blocking) {}

  /// A whole line without its end, Waiting when none has arrived yet, Closed at the end of input.
  Status Next(std::string& line);

 private:
  bool TakeLine(std::string& line);
  bool _blocking;
  bool _closed = false;
  std::string _buffer;
};

}  // namespace Gearvolt
