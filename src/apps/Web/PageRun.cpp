/*
 * Builds a browser run in stages and takes it down in a fixed order. Open makes the store, world
 * and interface, then picks the services, opens the canvas application, connects the outputs and
 * loads the first scene. Start comes after that and hands over the frames. The scenes reach the
 * store, interface and services through the shared GameServices, which holds plain pointers, so
 * PageRun has to keep the owners alive.
 */
#include "apps/Web/PageRun.h"

#include "backend/Embedded/EmbeddedServices.h"
#include "content/Feedback/HapticFeel.h"
#include "content/Scenes/SceneCatalog.h"
#include "devices/Browser/Page/FetchHttpClient.h"
#include "devices/Browser/Page/LocalStorageSlot.h"
#include "devices/Browser/Page/PageCalendar.h"
#include "devices/Browser/Page/PageShell.h"
#include "devices/Browser/Page/WebSocketTransport.h"
#include "game/Feedback/Haptics.h"
#include "platform/Core/Log.h"
#include "platform/Scene/SceneLoader.h"
#include "platform/Services/RemoteServices.h"

namespace Gearvolt {

/// Whichever services the run plays on, and what they stand on.
struct PageRun::OnlineParts {
  // Members are destroyed from last to first, so this order is a rule: Remote goes before the Ads
  // and Http it was built on, and Ads before its queue.
  ServiceQueue AdQueue;
  std::unique_ptr<FetchHttpClient> Http;
  std::unique_ptr<HouseAds> Ads;
  std::unique_ptr<RemoteServices> Remote;
  std::unique_ptr<EmbeddedServices> Embedded;
};

PageRun::PageRun() = default;

// The outputs are cleared first, because the frame rate output holds a plain pointer to the
// application. The application then goes before the interface and world it was opened on, and the
// services go after the world. The commit comes last, to include whatever was stored during the
// teardown.
PageRun::~PageRun() {
  Haptics::SetOutput(nullptr);
  FrameRate::SetOutput(nullptr);
  _app.reset();
  _ui.reset();
  _world.reset();
  _sound.reset();
  _online.reset();
  if (_store) _store->Commit();
}

std::unique_ptr<PageRun> PageRun::Open(const PageOptions& options) {
  auto run = std::make_unique<PageRun>();
  run->_store = LocalStorageSlot::OpenStore();
  run->_world = std::make_unique<World>();
  run->_ui = std::make_unique<UiSystem>(*run->_world);
  run->_world->SetSeed(options.Seed);
  PageCalendar::Install();
  run->_services = std::make_unique<GameServices>();
  run->_services->Store = run->_store.get();
  run->_services->Ui = run->_ui.get();
  run->_services->NewTransport = [] { return std::make_unique<WebSocketTransport>(); };
  run->_store->Follow(*run->_world);
  std::string error;
  // The application is opened only if the services were, so `error` tells of the first failure.
  // Returning null destroys the half-built run, which the destructor allows for: resetting an
  // empty pointer does nothing.
  if (!run->OpenServices(options, error) || !(run->_app = PageApplication::Open(*run->_world, *run->_ui, error))) {
    PageShell::ShowProblem(error);
    return nullptr;
  }
  // Has to follow the opening of the application, whose pointer it copies.
  run->ConnectOutputs();
  SceneCatalog::RegisterAll(*run->_world, *run->_services);
  run->_world->Scenes().Load(SceneCatalog::FirstScene());
  return run;
}

void PageRun::Start() {
  PageShell::ShowGame();
  _app->Start();
}

bool PageRun::OpenServices(const PageOptions& options, std::string& error) {
  _online = std::make_unique<OnlineParts>();
  GameServices& services = *_services;
  if (options.Backend.empty()) {
    EmbeddedSetup setup;
    setup.ConfigDir = "/config";  // packed into the page
    setup.Seed = options.Seed;
    auto opened = EmbeddedServices::Open(setup, *_store, *_world);
    if (!opened) {
      error = "the game's configuration is damaged: " + opened.Error();
      return false;
    }
    // Ownership moves into _online before the addresses are taken, so the pointers in
    // services.Online hold for as long as _online does.
    EmbeddedServices& embedded = *(_online->Embedded = std::move(opened.Value()));
    services.Online = {&embedded.SignIn(), &embedded.GameAnalytics(), &embedded.Configuration(),
                       &embedded.Offers(), &embedded.Matchmaking(),   &embedded.Ads(),
                       &embedded.Web()};
  } else {
    OnlineParts& parts = *_online;
    parts.Http = std::make_unique<FetchHttpClient>(options.Backend);
    parts.Http->AddTo(*_world);
    parts.AdQueue.Follow(*_world);
    parts.Ads = std::make_unique<HouseAds>(parts.AdQueue, EmbeddedSetup{}.Ads);
    parts.Remote = std::make_unique<RemoteServices>(*parts.Http, *_store, Random(options.Seed), *parts.Ads);
    services.Online = parts.Remote->Services();
    // Time for the backend to gather players and start a server, over a phone's slower network.
    services.LocalMatchAfter = 12.0f;
  }
  services.AppVersion = GEARVOLT_APP_VERSION;
  services.OpenLink = [](const std::string& url) {
    if (url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0) PageShell::OpenLink(url);
  };
  services.Quit = [] {};  // a page is left by the browser, not by the game
  return true;
}

void PageRun::ConnectOutputs() {
  Haptics::SetOutput([](HapticPulse pulse) { PageShell::Vibrate(HapticFeel::Of(pulse).Milliseconds); });
  PageApplication* app = _app.get();
  FrameRate::SetOutput([app](int framesPerSecond) { app->SetTargetFrameRate(framesPerSecond); });
  _sound = std::make_unique<PageSound>();
  _sound->AddTo(*_world);
}

}  // namespace Gearvolt
