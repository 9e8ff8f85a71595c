/*
 * Reaches the page through small JavaScript functions and wraps them for C++. Strings from the
 * page come back as heap copies that Adopt takes over, with null for nothing. Typing passes
 * through a queue on the hidden text box: ShowKeyboard says whether the box is wanted, its
 * listeners push short codes, and TakeTyping empties the queue into input events. State shared
 * with the page and the sound code, such as the audio context, hangs on Module.
 */
#include "devices/Browser/Page/PageShell.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

namespace Gearvolt {
namespace {

// clang-format off
EM_JS(void, gv_measure, (int* out, float* scale), {
  var canvas = document.getElementById("canvas");
  var box = canvas.getBoundingClientRect();
  var ratio = window.devicePixelRatio || 1;
  var probe = document.getElementById("safe");
  var style = probe ? getComputedStyle(probe) : null;
  function inset(side) { return style ? parseFloat(style["padding" + side]) || 0 : 0; }
  var w = Math.max(1, Math.round(box.width * ratio)), h = Math.max(1, Math.round(box.height * ratio));
  var l = inset("Left"), t = inset("Top"), r = inset("Right"), b = inset("Bottom");
  HEAP32[out >> 2] = w; HEAP32[(out >> 2) + 1] = h;
  HEAP32[(out >> 2) + 2] = Math.round(l * ratio); HEAP32[(out >> 2) + 3] = Math.round(t * ratio);
  HEAP32[(out >> 2) + 4] = Math.round(r * ratio); HEAP32[(out >> 2) + 5] = Math.round(b * ratio);
  HEAPF32[scale >> 2] = w / Math.max(1, box.width);
});

// While a field wants text, every key goes to the hidden text box, even one pressed before the
// box has taken focus: a key landing on the window moves focus there at once, so its letter is
// typed into the box, in order, and not lost to the game's own keys.
EM_JS(void, gv_keyboard, (int shown), {
  var box = document.getElementById("typing");
  if (!box) return;
  if (!box.gvReady) {
    // The listeners are added once for the box. Without this mark every showing would add another
    // set, and each letter would be queued several times.
    box.gvReady = true;
    box.gvQueue = [];
    box.gvLast = "";
    // An input event does not tell reliably what was edited, so the new value is compared with the
    // last one. Past their common start, each old character becomes a "K" and the new tail one "T"
    // entry: "cat" to "car" queues "K", then "Tr". Array.from splits by code point, so a character
    // outside the basic plane counts as one.
    box.addEventListener("input", function() {
      var was = Array.from(box.gvLast), now = Array.from(box.value), same = 0;
      while (same < was.length && same < now.length && was[same] === now[same]) same++;
      for (var i = same; i < was.length; i++) box.gvQueue.push("K");
      if (same < now.length) box.gvQueue.push("T" + now.slice(same).join(""));
      box.gvLast = box.value;
    });
    box.addEventListener("keydown", function(e) {
      // Backspace in an empty box changes nothing and so fires no input event. It is queued by
      // hand, because the box is emptied at each showing while the game's field may still hold
      // text to delete.
      if (e.key === "Enter") { box.gvQueue.push("E"); box.blur(); e.preventDefault(); }
      else if (e.key === "Backspace" && box.value === "") { box.gvQueue.push("K"); }
    });
    var claim = function() { if (box.gvWanted && document.activeElement !== box) box.focus({preventScroll: true}); };
    window.addEventListener("keydown", claim, true);
    // A touch is a gesture, the only moment a phone's browser agrees to show its keyboard.
    window.addEventListener("touchend", claim, true);
  }
  box.gvWanted = !!shown;
  if (shown) { box.value = ""; box.gvLast = ""; box.focus({preventScroll: true}); }
  else if (document.activeElement === box) { box.blur(); }
});

// Both tests matter: gvWanted covers the moments before the box has focus, and the focus test
// covers a box that is focused though no field wants it. Enter blurs the box but leaves gvWanted
// set, so this stays true until the keyboard is hidden.
EM_JS(int, gv_typing, (), {
  var box = document.getElementById("typing");
  return box && (box.gvWanted || document.activeElement === box) ? 1 : 0;
});

// splice(0) empties the queue as it reads, so each entry is delivered once. The extra byte is for
// the closing zero, and the caller owns the returned memory.
EM_JS(char*, gv_take_typing, (), {
  var box = document.getElementById("typing");
  if (!box || !box.gvQueue || box.gvQueue.length === 0) return 0;
  var text = box.gvQueue.splice(0).join("\n");
  var size = lengthBytesUTF8(text) + 1, at = _malloc(size);
  stringToUTF8(text, at, size);
  return at;
});

// Does nothing before the sound is opened or after it is closed, since gvSound is then unset or
// null.
EM_JS(void, gv_wake_sound, (), { if (Module.gvSound && Module.gvSound.state !== "running") Module.gvSound.resume(); });

// A browser refuses vibration, and says so in its console, until the player has touched the page.
EM_JS(void, gv_vibrate, (int ms), {
  var touched = navigator.userActivation ? navigator.userActivation.hasBeenActive : true;
  if (touched && navigator.vibrate) { try { navigator.vibrate(ms); } catch (e) {} }
});

EM_JS(void, gv_open_link, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });

// Refused storage throws, and is reported as null just like a missing item. A stored empty text
// still returns a pointer, to a lone zero byte, so it reads as an empty string and not as nothing.
EM_JS(char*, gv_read_storage, (const char* name), {
  var text = null;
  try { text = window.localStorage.getItem(UTF8ToString(name)); } catch (e) { text = null; }
  if (text === null) return 0;
  var size = lengthBytesUTF8(text) + 1, at = _malloc(size);
  stringToUTF8(text, at, size);
  return at;
});

EM_JS(int, gv_write_storage, (const char* name, const char* text), {
  try { window.localStorage.setItem(UTF8ToString(name), UTF8ToString(text)); return 1; } catch (e) { return 0; }
});

// Makes a real write and removes it, because a storage object can be present and still refuse to
// store.
EM_JS(int, gv_storage_available, (), {
  try { var s = window.localStorage; s.setItem("gearvolt.probe", "1"); s.removeItem("gearvolt.probe"); return 1; }
  catch (e) { return 0; }
});

// The mark lives on this load's Module, so repeated calls while the page is going away ask only
// once, and the reloaded page starts without it.
EM_JS(void, gv_reload, (), { if (!Module.gvReloading) { Module.gvReloading = true; location.reload(); } });

EM_JS(void, gv_count_frame, (), { Module.gvFrames = (Module.gvFrames || 0) + 1; });

EM_JS(void, gv_show_game, (), { if (Module.gvShowGame) Module.gvShowGame(); });

EM_JS(void, gv_show_problem, (const char* text), { if (Module.gvShowProblem) Module.gvShowProblem(UTF8ToString(text)); });
// clang-format on

/// Takes a string the page allocated.
std::optional<std::string> Adopt(char* text) {
  if (!text) return std::nullopt;
  // Copied before the free. The page's code allocated the text with _malloc, so free is its match.
  std::string copy(text);
  std::free(text);
  return copy;
}

}  // namespace

PageShell::Screen PageShell::MeasureScreen() {
  // gv_measure fills these in a fixed order: width, height, then the left, top, right and bottom
  // insets. The two sides must change together.
  int values[6] = {1, 1, 0, 0, 0, 0};
  float scale = 1.0f;
  gv_measure(values, &scale);
  Screen screen;
  screen.Width = values[0];
  screen.Height = values[1];
  screen.PixelsPerCssPixel = scale;
  const auto f = [](int v) { return static_cast<float>(v); };
  // The rectangle is x, y, width, height. A 1000 by 500 canvas with insets of 40 left, 40 right
  // and 20 at the bottom gives 40, 0, 920, 480.
  screen.Safe = {f(values[2]), f(values[3]), f(values[0] - values[2] - values[4]),
                 f(values[1] - values[3] - values[5])};
  return screen;
}

void PageShell::ShowKeyboard(bool shown) { gv_keyboard(shown ? 1 : 0); }

bool PageShell::Typing() { return gv_typing() != 0; }

std::vector<InputEvent> PageShell::TakeTyping() {
  std::vector<InputEvent> events;
  const std::optional<std::string> queued = Adopt(gv_take_typing());
  if (!queued) return events;
  std::size_t start = 0;
  // Splits at newlines. "Thi\nK" first gives "Thi", which types "hi", and start becomes 4; no
  // newline follows, so end is the size, 5, and "K" gives a Backspace. Start is then 6 and the
  // loop ends.
  while (start <= queued->size()) {
    const std::size_t end = std::min(queued->find('\n', start), queued->size());
    const std::string line = queued->substr(start, end - start);
    // Codes are compared as whole lines and typed text carries a leading T, so a typed capital K
    // arrives as "TK" and is not taken for Backspace.
    const Key key = line == "K" ? Key::Backspace : line == "E" ? Key::Enter : Key::Unknown;
    if (key != Key::Unknown) {
      events.push_back(InputEvent::Press(key));
      events.push_back(InputEvent::Release(key));
    }
    if (line.size() > 1 && line[0] == 'T') events.push_back(InputEvent::Type(line.substr(1)));
    start = end + 1;
  }
  return events;
}

void PageShell::WakeSound() { gv_wake_sound(); }
void PageShell::Vibrate(int milliseconds) { gv_vibrate(milliseconds); }
void PageShell::OpenLink(const std::string& url) { gv_open_link(url.c_str()); }

std::optional<std::string> PageShell::ReadStorage(const std::string& name) {
  return Adopt(gv_read_storage(name.c_str()));
}

bool PageShell::WriteStorage(const std::string& name, const std::string& text) {
  return gv_write_storage(name.c_str(), text.c_str()) != 0;
}

bool PageShell::StorageAvailable() { return gv_storage_available() != 0; }
void PageShell::CountFrame() { gv_count_frame(); }
void PageShell::Reload() { gv_reload(); }
void PageShell::ShowGame() { gv_show_game(); }
void PageShell::ShowProblem(const std::string& text) { gv_show_problem(text.c_str()); }

}  // namespace Gearvolt
