#pragma once
/// One run of the game in a browser tab: saves in local storage, the world, the interface, the
/// canvas, sound and vibration, on a backend's services or the embedded ones.

#include <cstdint>
#include <memory>
#include <string>

#include "devices/Browser/Page/PageApplication.h"
#include "devices/Browser/Page/PageSound.h"
#include "platform/Store/KeyValueStore.h"

namespace Gearvolt {

struct GameServices;

struct PageOptions {
  /// The backend's address, such as "https://example.org"; empty for the embedded services.
  std::string Backend;
  std::uint64_t Seed = 1;
};

class PageRun {
 public:
  /// Opens everything and starts loading the first scene; null, with a message on the page,
  /// when the browser cannot show the game.
  static std::unique_ptr<PageRun> Open(const PageOptions& options);
  PageRun();
  ~PageRun();
  PageRun(const PageRun&) = delete;
  PageRun& operator=(const PageRun&) = delete;

  /// Hands the frames to the browser.
  void Start();

 private:
  bool OpenServices(const PageOptions& options, std::string& error);
  void ConnectOutputs();

  std::unique_ptr<KeyValueStore> _store;
  std::unique_ptr<GameServices> _services;
  struct OnlineParts;
  std::unique_ptr<OnlineParts> _online;
  std::unique_ptr<World> _world;
  std::unique_ptr<UiSystem> _ui;
  std::unique_ptr<PageApplication> _app;
  std::unique_ptr<PageSound> _sound;
};

}  // namespace Gearvolt
