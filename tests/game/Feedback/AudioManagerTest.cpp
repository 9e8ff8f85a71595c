/*
 * Tests sound by what reaches the mix as well as by which sources report that they play. The
 * fixture builds an audio manager over constant-level clips, so a loudness ratio equals the ratio
 * of the volumes behind it. Tests then call the manager directly or raise the events it listens
 * to, and look at the sources or measure the mix. Audio, the event hubs and the settings volume
 * are static, so tests have to leave them as the next one needs them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/Data/Events/GameEvents.h"
#include "game/Data/Events/GameplayEvents.h"
#include "game/Data/Events/UIEvents.h"
#include "game/Feedback/AudioManager.h"
#include "game/Feedback/Settings.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

// A constant signal has a root mean square equal to its level, which keeps the expected ratios
// simple.
std::shared_ptr<AudioClip> Steady(float level, int frames = 48000) {
  return AudioClip::FromSamples("steady", std::vector<float>(static_cast<std::size_t>(frames), level));
}

/// Root mean square of the left channel over a stretch of mix, after the ramps have settled.
float Heard() {
  std::vector<float> out(2 * 4096);
  Audio::Mix(out);
  Audio::Mix(out);
  double sum = 0.0;
  // Left and right samples alternate, so a step of two picks out the 4096 left ones.
  for (std::size_t i = 0; i < out.size(); i += 2) sum += out[i] * out[i];
  return static_cast<float>(std::sqrt(sum / static_cast<double>(out.size() / 2)));
}

/// The menu's sound set-up in miniature: every callout, a music loop and one effect loop.
struct Sounds : ::testing::Test {
  World world;
  SceneObject& root = world.Create("Audio");
  AudioManagerDesign design;
  AudioManager* manager = nullptr;

  Handle<AudioSource> Source(const char* name, float volume, bool loop = false) {
    SceneObject& object = world.Create(name, &root.GetTransform());
    // Loops start by themselves, while one-shots stay silent until the manager plays them.
    return object.Add<AudioSource>({._clip = Steady(0.5f), ._volume = volume, ._loop = loop, ._playOnAwake = loop});
  }

  Sounds() {
    Audio::Reset();
    root.Add<AudioListener>();
    design._killSFX = Source("Kill", 1.0f);
    // Both takes have the same level, so the measured loudness doesn't depend on which one is
    // picked.
    design._killSFXClips = {Steady(0.25f), Steady(0.25f)};
    design._firstBloodSFX = Source("FirstBlood", 1.0f);
    // The object names carry the streak at which each callout is expected, and this differs from
    // the number in most field names: _3KillSFX sounds at 4 and _12KillSFX at 13.
    design._2KillSFX = Source("2", 1.0f);
    design._3KillSFX = Source("4", 1.0f);
    design._6KillSFX = Source("7", 1.0f);
    design._9KillSFX = Source("10", 1.0f);
    design._12KillSFX = Source("13", 1.0f);
    design._gameVictorySFX = Source("Victory", 1.0f);
    design._gameLooseSFX = Source("Defeat", 1.0f);
    design._musics = {Source("Music", 0.5f, true)};
    design._SFX = {Source("Engine", 0.8f, true)};
    manager = &root.Add<AudioManager>(design);
    world.Frame(1.0f / 60.0f);
  }
  ~Sounds() override { Audio::Reset(); }

  void StopAll() {
    for (AudioSource* source : world.FindAll<AudioSource>(true)) source->Stop();
    // The result is thrown away; mixing here lets the stopped sources fade out before the next
    // measurement.
    Heard();
  }
};

TEST_F(Sounds, StreakCalloutsPlayOnlyOnTheirExactStreaks) {
  const std::map<int, const char*> callouts = {{2, "2"}, {4, "4"}, {7, "7"}, {10, "10"}, {13, "13"}};
  for (int streak = 1; streak <= 14; ++streak) {
    manager->PlayKillStrikeSFX(streak);
    for (const auto* source : world.FindAll<AudioSource>(true)) {
      const auto expected = callouts.find(streak);
      const bool shouldPlay = expected != callouts.end() && source->Object().Name == expected->second;
      if (!source->Loop()) {
        EXPECT_EQ(source->IsPlaying(), shouldPlay) << source->Object().Name << " at " << streak;
      }
    }
    // Without this, the callout for streak 2 would still be playing at streak 3 and fail the
    // check.
    for (AudioSource* source : world.FindAll<AudioSource>(true)) {
      if (!source->Loop()) source->Stop();
    }
  }
}

TEST_F(Sounds, GameEndPlaysVictoryOrDefeat) {
  manager->PlayGameEndSFX(true);
  EXPECT_TRUE(design._gameVictorySFX->IsPlaying());
  EXPECT_FALSE(design._gameLooseSFX->IsPlaying());
  // Stopped by hand, so the last check shows that the defeat call did not start it again.
  design._gameVictorySFX->Stop();
  manager->PlayGameEndSFX(false);
  EXPECT_TRUE(design._gameLooseSFX->IsPlaying());
  EXPECT_FALSE(design._gameVictorySFX->IsPlaying());
}

TEST_F(Sounds, VolumeSettingsScaleTheScenesOwnVolumesAndAreHeard) {
  const AudioSource& music = *design._musics[0];
  const AudioSource& engine = *design._SFX[0];
  const float full = Heard();  // both loops at the volumes the scene gave them
  Settings::OnDataChanged.Raise({.MusicValue = 0.0f, .SFXValue = 1.0f});
  EXPECT_EQ(music.Volume(), 0.0f);
  const float effectsOnly = Heard();
  // The loops share one clip, so their shares are 0.5 and 0.8 of 1.3; without music about 0.615
  // remains.
  EXPECT_NEAR(effectsOnly / full, 0.8f / 1.3f, 0.01f);  // the mix lost the music's share

  Settings::OnDataChanged.Raise({.MusicValue = 0.4f, .SFXValue = 0.4f});
  Settings::OnDataChanged.Raise({.MusicValue = 0.4f, .SFXValue = 0.4f});  // never compounds
  // 0.5 times 0.4 gives 0.2. Had the second raise scaled the already scaled volume, the result
  // would be 0.08.
  EXPECT_NEAR(music.Volume(), 0.2f, 1e-6f);
  EXPECT_NEAR(engine.Volume(), 0.32f, 1e-6f);
  EXPECT_NEAR(Heard() / full, 0.4f, 0.01f);
}

TEST_F(Sounds, AKillPlaysOneOfItsTakesAtTheEffectsVolume) {
  StopAll();
  // Sets the static value directly, without an announcement, so the kill sound has to pick it up
  // when it plays.
  Settings::SFX_Volume = 1.0f;
  GameplayEvents::OnLocalPlayerKillSomeone.Raise(nullptr);
  const float loud = Heard();
  EXPECT_GT(loud, 0.1f);
  StopAll();
  Settings::SFX_Volume = 0.5f;
  GameplayEvents::OnLocalPlayerKillSomeone.Raise(nullptr);
  EXPECT_NEAR(Heard() / loud, 0.5f, 0.01f);
  Settings::SFX_Volume = 0.0f;
}

TEST(GlobalAudioManager, MenuMusicStopsForAMatchAndTheWheelAndSurvivesAReload) {
  Audio::Reset();
  World world;
  SceneObject& global = world.Create("GlobalAudio");
  GlobalAudioManagerDesign design;
  design._audioListener = global.Add<AudioListener>();
  design._MusicBG = global.Add<AudioSource>({._clip = Steady(0.5f), ._loop = true});
  global.Add<GlobalAudioManager>(design);
  world.Frame(1.0f / 60.0f);
  EXPECT_TRUE(design._MusicBG->IsPlaying());
  UIEvents::OnLuckyWheelStateChanged.Raise(true);
  EXPECT_FALSE(design._MusicBG->IsPlaying());
  UIEvents::OnLuckyWheelStateChanged.Raise(false);
  EXPECT_TRUE(design._MusicBG->IsPlaying());
  GameEvents::OnGameStarted.Raise();
  EXPECT_FALSE(design._MusicBG->IsPlaying());

  world.Destroy(global);  // the menu reloads
  // Destruction is carried out by this frame, and with it the manager's subscriptions go.
  world.Frame(1.0f / 60.0f);
  GameEvents::OnGameStarted.Raise();  // reaches nothing that is gone
  EXPECT_EQ(GameEvents::OnGameStarted.Count(), 0u);
  Audio::Reset();
}

}  // namespace
}  // namespace Gearvolt
