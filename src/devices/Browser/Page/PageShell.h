#pragma once
/// What the game asks of the page around it: the screen's size and safe area, the on-screen
/// keyboard, vibration, links, local storage and the start of sound.

#include <optional>
#include <string>
#include <vector>

#include "platform/Input/InputEvent.h"
#include "platform/Ui/Rect.h"

namespace Gearvolt {

/// A static class.
class PageShell {
 public:
  PageShell() = delete;

  struct Screen {
    int Width = 1;  // canvas pixels
    int Height = 1;
    float PixelsPerCssPixel = 1.0f;
    /// What no notch, rounded corner or system bar covers, in canvas pixels.
    Rect Safe;
  };
  /// The canvas's size on screen at the screen's own density.
  static Screen MeasureScreen();

  /// Shows or hides the on-screen keyboard, over a hidden text box that takes the typing.
  static void ShowKeyboard(bool shown);
  /// Whether keys belong to the hidden text box (a field wants text), so the game must not take them.
  static bool Typing();
  /// What was typed into the text box since the last call, as text and key events.
  static std::vector<InputEvent> TakeTyping();

  /// Resumes sound, which a browser starts only after a touch or key.
  static void WakeSound();
  static void Vibrate(int milliseconds);
  /// Opens an http or https address in a new tab.
  static void OpenLink(const std::string& url);

  /// One item of the page's local storage; nothing when it was never written or storage is refused.
  static std::optional<std::string> ReadStorage(const std::string& name);
  /// False when storage is full or refused.
  static bool WriteStorage(const std::string& name, const std::string& text);
  static bool StorageAvailable();

  /// Counts a frame drawn on a live context, in `Module.gvFrames`, for the page's test.
  static void CountFrame();
  /// Tells the page that the game stands, so it takes its loading bar away.
  static void ShowGame();
  /// Loads the page again, once.
  static void Reload();
  /// Puts a message over the page in place of the game.
  static void ShowProblem(const std::string& text);
};

}  // namespace Gearvolt
