/*
 * Creates the match's sound objects: a callout manager with a child source for each event, and a
 * global object that holds the listener and the looping music. The music is made first because the
 * callout manager also keeps a handle to it. Each manager receives its sources in a design that is
 * filled completely and then moved in.
 */
#include "content/Scenes/SceneCatalog.h"
#include "content/Sounds/MatchCallouts.h"
#include "content/Sounds/MenuMusic.h"
#include "game/Feedback/AudioManager.h"

namespace Gearvolt {
namespace {

// Sources made here stay silent until something plays them.
Handle<AudioSource> Source(SceneObject& parent, const char* name, std::shared_ptr<AudioClip> clip, float volume) {
  SceneObject& object = parent.GetWorld().Create(name, &parent.GetTransform());
  return object.Add<AudioSource>({._clip = std::move(clip), ._volume = volume, ._playOnAwake = false});
}

void AddCallouts(World& world, Handle<AudioSource> music) {
  SceneObject& audio = world.Create("AudioManager");
  AudioManagerDesign design;
  // This source starts without a clip because kills have a whole set of sounds, kept in
  // _killSFXClips.
  design._killSFX = Source(audio, "KillSFX", nullptr, 0.9f);
  design._killSFXClips = MatchCallouts::Kills();
  design._firstBloodSFX = Source(audio, "FirstBloodSFX", MatchCallouts::FirstBlood(), 0.9f);
  // Streak takes a position from 0 to 4, not a number of kills: 2, 3, 6, 9 and 12 kills map to 0,
  // 1, 2, 3 and 4.
  design._2KillSFX = Source(audio, "2KillSFX", MatchCallouts::Streak(0), 0.85f);
  design._3KillSFX = Source(audio, "3KillSFX", MatchCallouts::Streak(1), 0.85f);
  design._6KillSFX = Source(audio, "6KillSFX", MatchCallouts::Streak(2), 0.85f);
  design._9KillSFX = Source(audio, "9KillSFX", MatchCallouts::Streak(3), 0.9f);
  design._12KillSFX = Source(audio, "12KillSFX", MatchCallouts::Streak(4), 0.95f);
  design._purchaseSFX = Source(audio, "PurchaseSFX", MatchCallouts::Purchase(), 0.8f);
  design._gameVictorySFX = Source(audio, "GameVictorySFX", MatchCallouts::Victory(), 0.85f);
  design._gameLooseSFX = Source(audio, "GameLooseSFX", MatchCallouts::Defeat(), 0.85f);
  // Repeats every source assigned above, so a new callout has to be added in both places.
  design._SFX = {design._killSFX,        design._firstBloodSFX, design._2KillSFX,  design._3KillSFX,
                 design._6KillSFX,       design._9KillSFX,      design._12KillSFX, design._purchaseSFX,
                 design._gameVictorySFX, design._gameLooseSFX};
  design._musics = {std::move(music)};
  audio.Add<AudioManager>(std::move(design));
}

Handle<AudioSource> AddMusicAndListener(World& world) {
  SceneObject& global = world.Create("GlobalAudioManager");
  GlobalAudioManagerDesign design;
  design._audioListener = global.Add<AudioListener>();
  SceneObject& music = world.Create("MusicBG", &global.GetTransform());
  design._MusicBG = music.Add<AudioSource>(
      {._clip = MenuMusic::Clip(), ._volume = 0.8f, ._loop = true, ._bus = AudioBus::Music, ._ignorePause = true});
  // Copied before the design is moved away on the next line, after which its fields should no
  // longer be read.
  Handle<AudioSource> musicSource = design._MusicBG;
  global.Add<GlobalAudioManager>(std::move(design));
  return musicSource;
}

}  // namespace

void SceneParts::AddSound(World& world, const GameServices& /*services*/) {
  AddCallouts(world, AddMusicAndListener(world));
}

}  // namespace Gearvolt
