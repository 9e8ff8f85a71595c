#pragma once
/// One run of the game: its saves, world, interface and window, wired to the devices.

#include <memory>
#include <string>

#include "apps/Common/GameOptions.h"
#include "devices/Haptics/HapticDevice.h"
#include "devices/Mixer/AudioDevice.h"
#include "devices/Window/Application.h"
#include "platform/Store/KeyValueStore.h"

namespace Gearvolt {

struct GameServices;
class EmbeddedServices;

class GameRun {
 public:
  /// How the program shows the game.
  struct Shape {
    std::string Program;
    ApplicationSettings Application;
  };

  /// Opens the saves, world and window and starts loading the first scene (or the one named in
  /// the options); prints why and exits with status 1 when there is no display or no ES 3.
  GameRun(const GameOptions& options, const Shape& shape);
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  [[nodiscard]] Application& App() { return *_app; }
  [[nodiscard]] World& GetWorld() { return *_world; }
  [[nodiscard]] UiSystem& Ui() { return *_ui; }

 private:
  void StartClock(const GameOptions& options, const std::string& program);
  void ConnectOutputs();
  void OpenSound(const GameOptions& options);
  void OpenFirstScene(const GameOptions& options, const std::string& program);
  /// The online services and links the scenes are handed; refuses what cannot be served yet.
  void OpenServices(const GameOptions& options, const std::string& program);

  std::unique_ptr<KeyValueStore> _store;
  std::unique_ptr<GameServices> _services;
  std::unique_ptr<EmbeddedServices> _online;
  std::unique_ptr<World> _world;
  std::unique_ptr<UiSystem> _ui;
  std::unique_ptr<Application> _app;
  std::unique_ptr<HapticDevice> _haptics;
  std::unique_ptr<AudioDevice> _sound;
};

}  // namespace Gearvolt
