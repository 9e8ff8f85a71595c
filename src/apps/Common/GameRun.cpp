/*
 * Puts a run of the game together from its store, world, interface, clock, services, window, first
 * scene and sound, and takes it apart in a fixed order. The scenes get the services through one
 * GameServices object, which holds plain pointers and callbacks into parts that GameRun owns.
 * Embedded and remote services fill the same Online member, so the choice between them is made in
 * one place. A bad option or a window that can't open ends the process during construction.
 */
#include "apps/Common/GameRun.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "backend/Embedded/EmbeddedServices.h"
#include "devices/Http/CurlHttpClient.h"
#include "platform/Services/RemoteServices.h"

#include "content/Feedback/HapticFeel.h"
#include "content/Scenes/SceneCatalog.h"
#include "devices/Browser/Browser.h"
#include "devices/Store/SqliteStore.h"
#include "devices/Store/SystemCalendar.h"
#include "devices/Transport/EnetTransport.h"
#include "game/Feedback/Haptics.h"
#include "platform/Core/DateTime.h"
#include "platform/Core/Log.h"
#include "platform/Scene/SceneLoader.h"

namespace Gearvolt {

GameRun::GameRun(const GameOptions& options, const Shape& shape)
    : _store(SqliteStoreBackend::OpenStore(options.DataDir)),
      _world(std::make_unique<World>()),
      _ui(std::make_unique<UiSystem>(*_world)) {
  _services = std::make_unique<GameServices>();
  // Plain pointers: the store and the interface stay owned by this run and must live as long as
  // anything uses the services.
  _services->Store = _store.get();
  _services->Ui = _ui.get();
  _services->NewTransport = [] { return std::make_unique<EnetTransport>(); };
  _store->Follow(*_world);
  StartClock(options, shape.Program);
  OpenServices(options, shape.Program);  // a bad service option is refused before any window opens
  std::string error;
  _app = Application::Open(shape.Application, *_world, *_ui, error);
  if (!_app) {
    std::fprintf(stderr, "%s: %s\n", shape.Program.c_str(), error.c_str());
    std::exit(1);
  }
  // Needs the application, whose pointer the frame rate output captures.
  ConnectOutputs();
  OpenFirstScene(options, shape.Program);
  OpenSound(options);  // after the arguments are known good, so a bad one gets one clear line
}

GameRun::~GameRun() {
  // Both outputs hold plain pointers to the haptic device and the application, so they are cleared
  // before those two are destroyed.
  Haptics::SetOutput(nullptr);
  FrameRate::SetOutput(nullptr);
  _haptics.reset();
  _app.reset();
  _ui.reset();
  _world.reset();
  _sound.reset();  // after the world, whose frame pumps it
  // Goes after the world, which the HTTP client and the ad queue were attached to, and before the
  // store, which the services were opened on.
  _online.reset();
  // Committed last, once the parts that were given the store are gone.
  if (_store) _store->Commit();
}

void GameRun::StartClock(const GameOptions& options, const std::string& program) {
  const auto seed = options.SeedGiven
                        ? options.Seed
                        : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  // With --seed 7 the world gets 7; in virtual time without a seed it gets 1, so a script's draws
  // repeat; otherwise it gets the clock's tick count, which differs from run to run.
  _world->SetSeed(options.VirtualTime && !options.SeedGiven ? 1 : seed);
  // A given start time wins over the other two cases, and the calendar then follows the world even
  // without --virtual-time.
  if (!options.Now.empty()) {
    const std::optional<DateTime> start = DateTime::Parse(options.Now);
    if (!start) GameCommandLine::Refuse(program, "--now: expected a time such as 2026-01-20T10:00:00");
    Calendar::Set(*start);
    Calendar::Follow(*_world);
  } else if (options.VirtualTime) {
    Calendar::Set(SystemCalendar::Now());  // from here on the calendar keeps the game's time
    Calendar::Follow(*_world);
  } else {
    SystemCalendar::Install();
  }
}

void GameRun::ConnectOutputs() {
  _haptics = std::make_unique<HapticDevice>();
  // The callback keeps this plain pointer, which stays good until the destructor clears the output
  // and then frees the device.
  HapticDevice* device = _haptics.get();
  Haptics::SetOutput([device](HapticPulse pulse) {
    const HapticFeel feel = HapticFeel::Of(pulse);
    device->Pulse(feel.Strength, feel.Milliseconds);
  });
  Application* app = _app.get();
  FrameRate::SetOutput([app](int framesPerSecond) { app->SetTargetFrameRate(framesPerSecond); });
}

void GameRun::OpenSound(const GameOptions& options) {
  // A script's frames run faster than real time, so its sound would only stutter: it keeps
  // the mix in step with the game in silence instead.
  _sound =
      options.VirtualTime ? std::make_unique<AudioDevice>(AudioDevice::Silence{}) : std::make_unique<AudioDevice>();
  _sound->AddTo(*_world);
}

void GameRun::OpenFirstScene(const GameOptions& options, const std::string& program) {
  // Registering comes first, as the check of the name below asks the world which scenes it knows.
  SceneCatalog::RegisterAll(*_world, *_services);
  const std::string name = options.Scene.empty() ? SceneCatalog::FirstScene() : options.Scene;
  if (!_world->Scenes().IsRegistered(name)) GameCommandLine::Refuse(program, "--scene: no scene called " + name);
  _world->Scenes().Load(name);
  // The load completes within a few frames; scripts begin once the scene stands.
  for (int frame = 0; frame < 10 && !_world->Scenes().Find(name); ++frame) _app->RunFrame();
}

namespace {

std::uint64_t FreshSeed() {
  std::random_device entropy;
  // random_device yields 32 bits a draw, so two draws fill the upper and lower halves of the seed.
  return (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
}

}  // namespace

/// Whichever services the run plays on, and what they stand on.
struct GameRun::OnlineParts {
  // Members are destroyed from the last to the first, and this order relies on it: Remote uses
  // Http and Ads, and Ads uses AdQueue, so each goes before what it stands on. Only one of Remote
  // and Embedded is set in a run.
  ServiceQueue AdQueue;
  std::unique_ptr<CurlHttpClient> Http;
  std::unique_ptr<HouseAds> Ads;
  std::unique_ptr<RemoteServices> Remote;
  std::unique_ptr<EmbeddedServices> Embedded;
};

void GameRun::OpenServices(const GameOptions& options, const std::string& program) {
  if (!options.Backend.empty() && !options.ConfigDir.empty()) {
    GameCommandLine::Refuse(program, "--config-dir: the backend at --backend hands out its own configuration");
  }
  // Made before either branch below, as both store what they open in it.
  _online = std::make_unique<OnlineParts>();
  // Chosen apart from the world's seed: without --seed the services get a fresh one even in
  // virtual time, where the world gets 1.
  const std::uint64_t seed = options.SeedGiven ? options.Seed : FreshSeed();
  if (options.Backend.empty()) {
    OpenEmbedded(options, program, seed);
  } else {
    OpenRemote(options, seed);
    _services->LocalMatchAfter = 8.0f;  // time for the backend to gather players and start a server
  }
  _services->Links = {options.StorePage, options.Video, options.Form};
  _services->AppVersion = GEARVOLT_APP_VERSION;
  _services->OpenLink = [](const std::string& url) {
    std::string why;
    // An empty address does nothing, and a browser that fails to open leaves only a warning in the
    // log.
    if (!url.empty() && !Browser::Open(url, &why)) Log::Warning("Could not open {}: {}", url, why);
  };
  _services->Quit = [this] {
    // The window opens after the services, so the member is looked up at the time of the call;
    // before that, and once the application is destroyed, quitting does nothing.
    if (_app) _app->RequestClose();
  };
}

void GameRun::OpenEmbedded(const GameOptions& options, const std::string& program, std::uint64_t seed) {
  EmbeddedSetup setup;
  if (!options.ConfigDir.empty()) setup.ConfigDir = options.ConfigDir.string();
  setup.Seed = seed;
  auto opened = EmbeddedServices::Open(setup, *_store, *_world);
  if (!opened) GameCommandLine::Refuse(program, "--config-dir: " + opened.Error());
  // Ownership moves into the online parts first, so the reference and the pointers taken from it
  // below stay good until those parts are destroyed.
  EmbeddedServices& embedded = *(_online->Embedded = std::move(opened.Value()));
  // The services are given by position, so their order here matters.
  _services->Online = {&embedded.SignIn(), &embedded.GameAnalytics(), &embedded.Configuration(),
                       &embedded.Offers(), &embedded.Matchmaking(),   &embedded.Ads(),
                       &embedded.Web()};
}

void GameRun::OpenRemote(const GameOptions& options, std::uint64_t seed) {
  OnlineParts& parts = *_online;
  // Built from the bottom up: the remote services take references to the client and the ads, so
  // both must exist first and stay in place.
  parts.Http = std::make_unique<CurlHttpClient>(options.Backend);
  parts.Http->AddTo(*_world);
  parts.AdQueue.Follow(*_world);
  parts.Ads = std::make_unique<HouseAds>(parts.AdQueue, EmbeddedSetup{}.Ads);  // the videos stay the game's own
  parts.Remote = std::make_unique<RemoteServices>(*parts.Http, *_store, Random(seed), *parts.Ads);
  _services->Online = parts.Remote->Services();
}

}  // namespace Gearvolt
