/*
 * Feeds the game's mix to a Web Audio context. The context's callback calls GearvoltPageMix for
 * each block and copies the samples into the output channels. While the context is not running,
 * the system added by AddTo skips the mix forward by the frame's time instead. The object's
 * lifetime is the context's: the constructor opens it and the destructor closes it.
 */
#include "devices/Browser/Page/PageSound.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <vector>

#include "platform/Audio/Audio.h"
#include "platform/Scene/World.h"

namespace {

// Kept between calls, so the pointer GearvoltPageMix returns stays good until the next call, whose
// resize may move the block.
std::vector<float>& Block() {
  static std::vector<float> block;
  return block;
}

}  // namespace

/// The page's audio callback: mixes `frames` frames and returns where they lie, interleaved.
extern "C" EMSCRIPTEN_KEEPALIVE float* GearvoltPageMix(int frames) {
  std::vector<float>& block = Block();
  block.resize(static_cast<std::size_t>(std::max(frames, 0) * Gearvolt::Audio::Channels));
  Gearvolt::Audio::Mix(block);
  return block.data();
}

namespace Gearvolt {
namespace {

// clang-format off
EM_JS(void, gv_sound_open, (int rate, int channels), {
  var Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return;
  var context;
  try { context = new Context({sampleRate: rate, latencyHint: "interactive"}); } catch (e) { context = new Context(); }
  var node = context.createScriptProcessor(1024, 0, channels);
  node.onaudioprocess = function(e) {
    var out = e.outputBuffer, n = out.length;
    // The shift turns a byte address into an index of four-byte floats. Frame i then lies at 2 * i
    // for the left and 2 * i + 1 for the right.
    var at = _GearvoltPageMix(n) >> 2;
    var left = out.getChannelData(0), right = out.getChannelData(channels > 1 ? 1 : 0);
    for (var i = 0; i < n; i++) { left[i] = HEAPF32[at + 2 * i]; right[i] = HEAPF32[at + 2 * i + 1]; }
  };
  node.connect(context.destination);
  Module.gvSound = context;
  Module.gvSoundNode = node;
});

// The callback is cleared before the context closes, so no further block is asked of the mix.
EM_JS(void, gv_sound_close, (), {
  if (!Module.gvSound) return;
  Module.gvSoundNode.onaudioprocess = null;
  Module.gvSound.close();
  Module.gvSound = null;
});

EM_JS(int, gv_sound_running, (), { return Module.gvSound && Module.gvSound.state === "running" ? 1 : 0; });
// clang-format on

}  // namespace

PageSound::PageSound() { gv_sound_open(Audio::SampleRate, Audio::Channels); }

PageSound::~PageSound() { gv_sound_close(); }

bool PageSound::Running() { return gv_sound_running() != 0; }

int PageSound::AddTo(World& world) {
  // The system keeps `this`, so the sound must live for as long as the world runs it.
  return world.AddSystem(Stage::Draw, [this](float seconds) {
    if (Running()) return;
    // Only whole frames can be skipped, so the fraction is carried over: 551.25 due skips 551 and
    // leaves 0.25 for the next call. Without the carry the silent mix would slowly fall behind.
    _silentFrames += std::max(seconds, 0.0f) * Audio::SampleRate;
    const auto frames = static_cast<int>(_silentFrames);
    _silentFrames -= frames;
    if (frames > 0) Audio::Skip(frames);
  });
}

}  // namespace Gearvolt
