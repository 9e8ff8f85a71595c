#pragma once
/// An append-only record of what happened, kept outside the process: one row a record, with its
/// kind, time and JSON text. Rows are written as they come and never read back by the game.

#include <string_view>

namespace Gearvolt {

class RecordLog {
 public:
  virtual ~RecordLog() = default;
  /// False when the row could not be kept.
  virtual bool Append(std::string_view kind, double time, std::string_view json) = 0;
};

}  // namespace Gearvolt
