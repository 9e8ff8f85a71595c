#pragma once
/// The result of something that can fail: a value, or a short line that says what went wrong.

#include <optional>
#include <string>
#include <utility>

namespace Gearvolt {

/// The value of an operation that has nothing to hand back but success.
struct Nothing {};

template <class T = Nothing>
class Outcome {
 public:
  static Outcome Success(T value = T{}) {
    Outcome outcome;
    outcome._value = std::move(value);
    return outcome;
  }
  static Outcome Failure(std::string error) {
    Outcome outcome;
    outcome._error = error.empty() ? std::string("failed") : std::move(error);
    return outcome;
  }

  [[nodiscard]] bool Ok() const { return _value.has_value(); }
  explicit operator bool() const { return Ok(); }
  /// The value; only meaningful when Ok.
  [[nodiscard]] const T& Value() const { return *_value; }
  [[nodiscard]] T& Value() { return *_value; }
  /// Empty when Ok.
  [[nodiscard]] const std::string& Error() const { return _error; }

 private:
  Outcome() = default;
  std::optional<T> _value;
  std::string _error;
};

}  // namespace Gearvolt
