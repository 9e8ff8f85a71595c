/*
 * Drives sources through play, stop, pause and one-shots and checks both the rendered samples and
 * the state they report. Tests move time by a known number of frames, with Mix, which renders, or
 * with Skip, which renders nothing. The table tests clear the scene and reset the audio before
 * each case, so no earlier sound leaks into the next.
 */
#include "AudioTest.h"

namespace Gearvolt {
namespace {

using AudioSourceTest = AudioTest;

TEST_F(AudioSourceTest, ALoopWrapsWithoutASeamAtAnyPitch) {
  // One period of 100 Hz is 480 frames, so the looped clip is an endless 100 Hz sine.
  for (float pitch : {1.0f, 1.5f, 0.75f}) {
    Clear();
    AudioSource& source = Source(Tone(100, 480), {._pitch = pitch, ._loop = true});
    Mix(Settled);
    const std::vector<float> mix = Mix(4800);
    float worst = 0.0f;
    for (int i = 0; i < 4800; ++i) {
      // The phase counts from the source's first frame, so the settling frames are included. At
      // pitch 0.75 the read position falls between samples, also between frame 479 and frame 0,
      // where a wrong wrap would show as an error.
      const float t = static_cast<float>(Settled + i) / Audio::SampleRate;
      const float expected = 0.5f * std::sin(2.0f * Pi * 100.0f * pitch * t);
      worst = std::max(worst, std::fabs(mix[static_cast<std::size_t>(2 * i)] - expected));
    }
    EXPECT_LT(worst, 2e-3f) << "pitch " << pitch;
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
  }
}

TEST_F(AudioSourceTest, AClipWithoutLoopEndsAfterItsLength) {
  AudioSource& source = Source(Tone(440, 4800));
  Mix(4000);
  EXPECT_TRUE(source.IsPlaying());
  Mix(1000);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(Peak(Mix(256)), 0.0f);
}

TEST_F(AudioSourceTest, NothingStartsStopsOrChangesWithAClick) {
  // A slow full-scale wave: any break in it shows as a jump between neighbouring samples.
  constexpr float hertz = 12.0f;
  const auto wave = [](int frame) {
    return std::sin(2.0f * Pi * hertz * static_cast<float>(frame) / Audio::SampleRate);
  };
  struct Case {
    const char* Name;
    void (*Act)(AudioSource&, World&);
    float Gain;     // of the wave, once the change is over
    bool Restarts;  // the wave begins again
  };
  const Case cases[] = {
      {"start", [](AudioSource& s, World&) { s.Play(); }, 1.0f, true},
      {"stop", [](AudioSource& s, World&) { s.Stop(); }, 0.0f, false},
      {"restart", [](AudioSource& s, World&) { s.Play(); }, 1.0f, true},
      {"volume", [](AudioSource& s, World&) { s.SetVolume(0.1f); }, 0.1f, false},
      {"pause all", [](AudioSource&, World&) { Audio::SetPaused(true); }, 0.0f, false},
      {"disable", [](AudioSource& s, World&) { s.SetEnabled(false); }, 0.0f, false},
      {"destroy",
       [](AudioSource& s, World& w) {
         w.Destroy(s.Object());
         w.FlushDestruction();
       },
       0.0f, false},
  };
  // An even full-scale ramp moves 1 / RampFrames a frame; the rest of the limit leaves room for
  // the wave's own slope of about 0.0016.
  const float limit = 2.0f / Audio::RampFrames;  // a break would jump by nearly 1
  for (const Case& c : cases) {
    Clear();
    // Only the start case begins silent. The name goes through std::string so that the text is
    // compared and not the pointers.
    AudioSource& source = Source(Tone(hertz, 96000, 1.0f), {._playOnAwake = std::string(c.Name) != "start"});
    const std::vector<float> before = Mix(Settled);
    c.Act(source, _world);
    const std::vector<float> mix = Mix(Settled);
    // The first jump spans the two buffers, from the last left sample before the action to the
    // first one after it.
    float jump = std::fabs(mix[0] - before[before.size() - 2]);
    for (std::size_t i = 2; i < mix.size(); i += 2) jump = std::max(jump, std::fabs(mix[i] - mix[i - 2]));
    EXPECT_LE(jump, limit) << c.Name;
    // A restarted wave has run for Settled frames and an unbroken one for both stretches, so its
    // last frame is 2 * Settled - 1.
    const int last = (c.Restarts ? Settled : 2 * Settled) - 1;
    EXPECT_NEAR(mix[mix.size() - 2], c.Gain * wave(last), 1e-3f) << c.Name;
  }
}

TEST_F(AudioSourceTest, APauseFadesOutHoldsThePlaceAndResumesThere) {
  struct Case {
    const char* Name;
    void (*Pause)(AudioSource&, bool);
  };
  const Case cases[] = {
      {"pause all", [](AudioSource&, bool paused) { Audio::SetPaused(paused); }},
      {"pause one", [](AudioSource& s, bool paused) { paused ? s.Pause() : s.UnPause(); }},
  };
  for (const Case& c : cases) {
    Clear();
    AudioSource& source = Source(Tone(440, 48000), {._loop = true});
    Mix(Settled);
    c.Pause(source, true);
    Mix(Settled);
    // The place is read after the fade, since the clip may still advance while it fades out.
    const float held = source.Time();
    EXPECT_EQ(Peak(Mix(1024)), 0.0f) << c.Name;
    Audio::Skip(4800);
    EXPECT_FLOAT_EQ(source.Time(), held) << c.Name;
    c.Pause(source, false);
    EXPECT_GT(SettledRms(), 0.3f) << c.Name;
    EXPECT_GT(source.Time(), held) << c.Name;
  }
}

TEST_F(AudioSourceTest, PauseAllSparesTheSourcesThatIgnoreIt) {
  Source(Tone(440, 48000), {._loop = true});
  const float one = SettledRms();
  AudioSource& menu = Source(Tone(440, 48000), {._loop = true, ._bus = AudioBus::Music, ._ignorePause = true});
  Audio::SetPaused(true);
  EXPECT_NEAR(SettledRms(), one, 1e-3f);
  EXPECT_TRUE(menu.IsPlaying());
}

TEST_F(AudioSourceTest, AOneShotPlaysAtItsVolumeScaleBesideTheClip) {
  AudioSource& source = Source(nullptr, {._volume = 0.8f});
  source.PlayOneShot(Tone(440, 48000), 0.5f);
  // IsPlaying speaks for the clip alone, so a sounding one-shot leaves it false.
  EXPECT_FALSE(source.IsPlaying());
  const float shot = SettledRms();
  source.Stop();
  Mix(Settled);
  source.SetClip(Tone(440, 48000));
  source.Play();
  // Both readings carry the source volume of 0.8, so it cancels: 0.8 * 0.5 / 0.8 = 0.5.
  EXPECT_NEAR(shot / SettledRms(), 0.5f, 1e-3f);
}

TEST_F(AudioSourceTest, AClipIsMadeOnlyWhenItIsFirstHeard) {
  int made = 0;
  auto clip = std::make_shared<AudioClip>("lazy", 4800, [&made] {
    ++made;
    return std::vector<float>(4800, 0.25f);
  });
  AudioSource& source = Source(clip);
  // Skip moves the place without asking for samples, so 2400 + 2400 frames end the clip and the
  // maker is never called.
  Audio::Skip(2400);
  EXPECT_EQ(made, 0);
  EXPECT_TRUE(source.IsPlaying());
  Audio::Skip(2400);
  EXPECT_FALSE(source.IsPlaying()) << "time passes without a device";
  source.Play();
  Mix(256);
  Mix(256);
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(clip->IsMade());
}

}  // namespace
}  // namespace Gearvolt
