// Renders a stock sound to a WAV file, to listen to it or measure it:
//   gearvolt-render-voice Explosion explosion.wav
//   gearvolt-render-voice MenuTune tune.wav --repeat 2 --mix

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <vector>

#include "platform/Audio/AudioSource.h"
#include "platform/Audio/Synth/StockVoices.h"
#include "platform/Audio/WavFile.h"
#include "platform/Scene/World.h"

namespace {

using namespace Gearvolt;

/// The clip as it sounds through the mix: stereo, with the limiter, volume and ramps.
std::vector<float> ThroughTheMix(const std::shared_ptr<AudioClip>& clip, int repeat, float volume) {
  // Audio::Mix is handed nothing but the buffer, so it finds the listener and the source through
  // the components that exist at that moment. The world must therefore stay alive until the mix is
  // done.
  World world;
  world.Create("Listener").Add<AudioListener>();
  // A single pass does not loop, so the clip plays once; from two passes on the loop fills the
  // longer buffer.
  world.Create("Source").Add<AudioSource>({._clip = clip, ._volume = volume, ._loop = repeat > 1});
  // Two floats for each frame, left and right: a clip of 1000 frames with a repeat of 3 needs
  // 6000.
  std::vector<float> out(static_cast<std::size_t>(2 * clip->Frames() * repeat));
  Audio::Mix(out);
  return out;
}

// Copies the clip's samples end to end without a scene, so the volume option has no effect here
// and the result stays mono.
std::vector<float> Alone(const std::shared_ptr<AudioClip>& clip, int repeat) {
  std::vector<float> out;
  for (int i = 0; i < repeat; ++i) out.insert(out.end(), clip->Samples().begin(), clip->Samples().end());
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Renders one of the stock sounds to a 16-bit WAV file at the mix rate."};
  std::string name;
  std::string path;
  int repeat = 1;
  bool mix = false;
  float volume = 1.0f;
  app.add_option("voice", name, "the sound: Explosion, Coin, Stinger, GunShot or MenuTune")->required();
  app.add_option("file", path, "the WAV file to write")->required();
  app.add_option("--repeat", repeat, "passes of the clip, looped")->check(CLI::Range(1, 64));
  app.add_flag("--mix", mix, "render through the mix (stereo) rather than the bare clip (mono)");
  app.add_option("--volume", volume, "the source's volume, with --mix")->check(CLI::Range(0.0f, 16.0f));
  // A request for help also arrives as an exception, and its type derives from ParseError, so it
  // has to be caught first or it would end as a usage error with status 2.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    std::cerr << app.get_name() << ": " << error.what() << '\n';
    return 2;
  }

  // The parser takes any text as the sound's name; a null clip is what tells an unknown one.
  const std::shared_ptr<AudioClip> clip = StockVoices::Clip(name);
  if (!clip) {
    std::cerr << "no such sound: " << name << '\n';
    return 2;
  }
  const std::vector<float> samples = mix ? ThroughTheMix(clip, repeat, volume) : Alone(clip, repeat);
  // The channel count must match the branch taken above, since the samples themselves do not tell
  // mono from stereo.
  const std::vector<std::uint8_t> bytes = WavFile::Encode(samples, mix ? Audio::Channels : 1, Audio::SampleRate);
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A stream that could not be opened stays failed through the write, so a bad path ends up here
  // too.
  if (!file) {
    std::cerr << "cannot write " << path << '\n';
    return 1;
  }
  return 0;
}
