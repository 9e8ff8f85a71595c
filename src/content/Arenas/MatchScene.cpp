/*
 * Assembles the objects a match runs on, along one path for a player's device and another for a
 * dedicated server. Both go through AddSession and AddManagers, so the robot template and the
 * networked components come out alike; what differs is passed in through the `ui` pointer, the
 * `player` flag and the design structs. The device path also adds the search for a match, the
 * labels, the sounds and the connection message. Labels and sounds are created first and travel as
 * pointers inside the designs, so a design must be complete before its component is added.
 */
#include <string>
#include <vector>

#include "content/Arenas/BotBrain.h"
#include "content/Arenas/MatchScene.h"
#include "content/Robots/AvatarPortraits.h"
#include "content/Robots/RobotTemplate.h"
#include "content/Screens/Match/MatchScreens.h"
#include "content/Screens/Style.h"
#include "game/Arena/Character/PlayerIdentity.h"
#include "game/Arena/Match/GameManager.h"
#include "game/Arena/Match/HUD/PreparingPanel.h"
#include "game/Arena/Match/Map/MapGenerator.h"
#include "game/Arena/Match/MatchLinks.h"
#include "game/Arena/Match/PlayerManager.h"
#include "game/Arena/Match/Respawn/PlayerSpawnManager.h"
#include "game/Arena/Match/RobotLevels.h"
#include "game/Arena/Match/Scoreboard/GlobalScoreboardManager.h"
#include "game/Arena/Match/Scoreboard/ServerGameplayData.h"
#include "game/Arena/Networking/Client/ClientMatchmaker.h"
#include "game/Arena/Networking/Client/ConnectionWatch.h"
#include "game/Arena/Networking/Client/GoogleSheetsHandler.h"
#include "game/Arena/Networking/Client/PingChecker.h"
#include "game/Arena/Networking/NetworkSession.h"
#include "game/Arena/Networking/Served/ServedMatchRelay.h"
#include "game/Arena/Networking/Server/NetworkPlayerManager.h"
#include "game/Frontend/Menu/SceneNavigation.h"
#include "game/Progression/Customize/CustomizeManager.h"
#include "game/Progression/User/AvatarPickManager.h"
#include "game/Progression/User/EnergyController.h"
#include "game/Progression/User/PlayerDataManager.h"
#include "platform/Audio/Synth/Synth.h"
#include "platform/Net/NetworkObject.h"
#include "platform/Ui/Canvas.h"
#include "platform/Ui/Image.h"
#include "platform/Ui/Widget.h"

namespace Gearvolt {
namespace {

/// A clipped metal blip for each number of the countdown.
Voice CountdownTick() {
  // The triangle rings an octave above the square (1760 over 880), and the noise, with the
  // shortest decay of 0.03, gives only the click at the front.
  return {
      .Layers = {{.Shape = Wave::Square,
                  .Pitch = 880.0f,
                  .Level = 0.35f,
                  .Amp = {.Attack = 0.002f, .Decay = 0.16f},
                  .Tone = {FilterKind::LowPass, 2600.0f}},
                 {.Shape = Wave::Triangle, .Pitch = 1760.0f, .Level = 0.3f, .Amp = {.Attack = 0.001f, .Decay = 0.1f}},
                 {.Shape = Wave::Noise,
                  .Pitch = 0.0f,
                  .Level = 0.15f,
                  .Amp = {.Attack = 0.001f, .Decay = 0.03f},
                  .Tone = {FilterKind::HighPass, 4000.0f}}},
      .Level = 0.7f};
}

/// "FIGHT": a rising saw chord over a thump, like a starting horn.
Voice FightHorn() {
  // Both saws share this envelope so that the chord swells and dies as one; the sine thump has a
  // shorter one of its own.
  const Envelope horn{.Attack = 0.01f, .Hold = 0.25f, .Decay = 0.5f};
  // The saws slide up an octave over the same 0.12, from 220 to 440 and from 277.2 to 554.4, so
  // the ratio between them stays at 1.26, a major third, all the way.
  return {.Layers = {{.Shape = Wave::Saw,
                      .Pitch = {220.0f, 440.0f, 0.12f},
                      .Level = 0.4f,
                      .Amp = horn,
                      .Tone = {FilterKind::LowPass, {900.0f, 3600.0f, 0.2f}, 1.4f}},
                     {.Shape = Wave::Saw,
                      .Pitch = {277.2f, 554.4f, 0.12f},
                      .Level = 0.3f,
                      .Amp = horn,
                      .Tone = {FilterKind::LowPass, 3000.0f}},
                     {.Shape = Wave::Sine,
                      .Pitch = {120.0f, 45.0f, 0.2f},
                      .Level = 0.7f,
                      .Amp = {.Attack = 0.001f, .Decay = 0.3f}}},
          .Drive = 0.6f,
          .Echo = {.Time = 0.11f, .Feedback = 0.3f, .Mix = 0.25f},
          .Level = 0.85f};
}

/// A soft whoosh as something goes through a portal.
Voice PortalWhoosh() {
  // The noise's filter and the sine's pitch sweep over the same 0.45, so the two layers rise
  // together and are heard as one sound.
  return {.Layers = {{.Shape = Wave::Noise,
                      .Pitch = 0.0f,
                      .Level = 0.5f,
                      .Amp = {.Attack = 0.08f, .Decay = 0.4f},
                      .Tone = {FilterKind::BandPass, {600.0f, 3200.0f, 0.45f}, 2.0f}},
                     {.Shape = Wave::Sine, .Pitch = {300.0f, 900.0f, 0.45f}, .Level = 0.3f, .Amp = {.Decay = 0.5f}}},
          .Level = 0.6f};
}

// Makes a child of `parent` that holds one source with the voice rendered into its clip. The
// source does not play on awake, so it stays silent until the holder of the returned reference
// plays it.
AudioSource& Sound(SceneObject& parent, const std::string& name, Voice voice) {
  SceneObject& object = parent.GetWorld().Create(name, &parent.GetTransform());
  AudioSourceDesign design;
  design._clip = Synth::Clip(name, std::move(voice));
  design._playOnAwake = false;
  return object.Add<AudioSource>(design);
}

/// The big countdown in the middle of the screen, yellow on a dark outline.
Label& CountdownLabel(World& world) {
  // The canvases of this scene stack by SortOrder: ping 30, countdown 40, preparing screen 55,
  // connection message 60. The preparing screen therefore covers the first two, and a lost
  // connection still shows over everything else here.
  SceneObject& root = world.Create("MatchCountdownCanvas");
  root.Add<RectTransform>();
  root.Add<Canvas>().SortOrder = 40;
  Label& label = Style::Text(root, "CountdownLabel", "", 190.0f);
  // High in the picture, so that the player's own robot in the middle stays in sight.
  label.Box().Anchor({0.5f, 0.27f}).Place({0.0f, 0.0f}, {900.0f, 240.0f});
  label.Tint = Style::Yellow;
  // Starts fully transparent, so setting the text alone shows nothing; the alpha has to be raised
  // too. This must follow the line that sets the whole tint, which would overwrite it.
  label.Tint.A = 0.0f;
  label.OutlineWidth = 6.0f;
  label.DropShadow = {0.0f, 8.0f};
  return label;
}

/// The round trip to the server, small at the bottom middle, with its unit beside it.
Label& PingLabel(World& world) {
  SceneObject& root = world.Create("MatchPingCanvas");
  root.Add<RectTransform>();
  root.Add<Canvas>().SortOrder = 30;
  Label& label = Style::Text(root, "PingLabel", "", 24.0f);
  label.Box().Anchor({0.5f, 1.0f}).Place({-24.0f, -14.0f}, {72.0f, 30.0f});
  // The number is aligned right and the unit left, so extra digits grow away from the "ms" and the
  // unit stays where it is.
  label.Horizontal = HorizontalAlign::Right;
  label.OutlineWidth = 3.0f;
  Label& unit = Style::Text(label.Object(), "PingUnit", "ms", 22.0f);
  unit.Box().Anchor({1.0f, 0.5f}).Place({40.0f, 0.0f}, {48.0f, 30.0f});
  unit.Horizontal = HorizontalAlign::Left;
  unit.OutlineWidth = 3.0f;
  // Hides the unit as well, because the unit is a child of the label. Whoever gets the label has
  // to activate it before a ping can be seen.
  label.Object().SetActive(false);
  return label;
}

/// While the arena is being prepared: a navy screen with the count of players that climbs to
/// the places.
Label& PlayersCount(World& world) {
  SceneObject& root = world.Create("PreparingCanvas");
  root.Add<RectTransform>();
  root.Add<Canvas>().SortOrder = 55;
  Image& backdrop = UiBuild::Add<Image>(root, "PreparingBackdrop", Plate{Style::Navy});
  backdrop.Box().Stretch();
  Image& panel = UiBuild::Add<Image>(backdrop.Object(), "PreparingPanel", Style::Panel(Style::NavyLight));
  panel.Box().Anchor({0.5f, 0.5f}).Place({0.0f, 0.0f}, {560.0f, 240.0f});
  Label& title = Style::Text(panel.Object(), "PreparingTitle", "FINDING PLAYERS", 40.0f);
  title.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 50.0f}, {520.0f, 56.0f});
  title.Tint = Style::Yellow;
  // The text to show until the holder of the returned label writes a real count; the 6 matches the
  // default number of places in AddManagers.
  Label& count = Style::Text(panel.Object(), "PlayersCount", "1 / 6", 80.0f);
  count.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 128.0f}, {520.0f, 100.0f});
  count.OutlineWidth = 6.0f;
  // The component sits on the root and is given the backdrop below it, so the whole screen can be
  // switched off without deactivating the object the component runs on.
  root.Add<PreparingPanel>(PreparingPanelDesign{&backdrop.Object()});
  return count;
}

/// Why the match server is gone, on a navy panel in the middle until the menu comes back.
ConnectionWatchDesign ConnectionMessage(World& world) {
  SceneObject& root = world.Create("ConnectionMessageCanvas");
  root.Add<RectTransform>();
  root.Add<Canvas>().SortOrder = 60;
  Image& panel = UiBuild::Add<Image>(root, "ConnectionPanel", Style::Panel(Style::Navy));
  panel.Box().Anchor({0.5f, 0.45f}).Place({0.0f, 0.0f}, {760.0f, 200.0f});
  Label& label = Style::Text(panel.Object(), "ConnectionMessage", "", 48.0f);
  label.Box().Anchor({0.5f, 0.5f}).Place({0.0f, 0.0f}, {720.0f, 180.0f});
  label.Tint = Style::Red;
  label.OutlineWidth = 5.0f;
  // Only the panel and its text are filled in here; AddMatch adds the way back to the menu before
  // it creates the watch.
  ConnectionWatchDesign watch;
  watch._messagePanel = &panel.Object();
  watch._messageTxt = &label;
  return watch;
}

// Twelve names against at most six places, enough for a match full of bots without a repeat.
std::vector<std::string> BotNames() {
  return {"Rusty",   "Sprocket", "Widget", "Bolt", "Gizmo",  "Piston",
          "Ratchet", "Cog",      "Dynamo", "Flux", "Torque", "Nova"};
}

/// The player's saved loadout, its levels, avatar and paint, as the economy keeps them.
PlayerData LocalLoadout() {
  // Starts from a fresh record, so when one of the managers below does not exist, its fields keep
  // the fresh player's values instead of being left unset.
  PlayerData record = ClientMatchmaker::FreshPlayer();
  if (CustomizeManager::Instance) {
    const Data_Items& items = CustomizeManager::Instance->DataItems();
    record.Weapon = items.WeaponType;
    record.Upperbody = items.UpperBody;
    record.Lowerbody = items.LowerBody;
    record.Equipment = items.EquipmentType;
    record.Paint = items.Paint;
  }
  // Must come after the parts are copied, since each level is looked up by the part now in the
  // record. In the other order the levels would belong to the fresh player's parts.
  if (PlayerDataManager::Instance) {
    record.WeaponLevel = PlayerDataManager::Instance->LevelOf(record.Weapon);
    record.HeadLevel = PlayerDataManager::Instance->LevelOf(record.Upperbody);
    record.LowerBodyLevel = PlayerDataManager::Instance->LevelOf(record.Lowerbody);
  }
  if (AvatarPickManager::Instance) record.AvatarID = AvatarPickManager::Instance->AvatarIndex();
  return record;
}

/// The device player's levels, which every robot a hosting phone runs fights with.
RobotLevelsDesign DeviceLevels() {
  // Fills in callbacks rather than values: each reads the managers when it is called, so parts
  // changed or upgraded after the scene was built still count. Without the managers a level is 1
  // and the head type is None.
  RobotLevelsDesign levels;
  levels.DeviceWeaponLevel = [](WeaponType weapon) {
    return PlayerDataManager::Instance ? PlayerDataManager::Instance->LevelOf(weapon) : 1;
  };
  levels.DeviceHeadLevel = [] {
    // Needs both managers, one to tell which head is worn and the other to tell that head's level.
    if (!PlayerDataManager::Instance || !CustomizeManager::Instance) return 1;
    return PlayerDataManager::Instance->LevelOf(CustomizeManager::Instance->DataItems().UpperBody);
  };
  levels.DeviceHeadType = [] {
    return CustomizeManager::Instance ? CustomizeManager::Instance->DataItems().UpperBody : UpperBodyType::None;
  };
  return levels;
}

void AddSearch(World& world, const GameServices& services) {
  const OnlineServices& online = services.Online;
  ClientMatchmakerDesign search;
  search._matchmakingTimeForLocalGame = services.LocalMatchAfter;
  search.Matchmaking = online.Matchmaking;
  search.GameAnalytics = online.GameAnalytics;
  search.SignIn = online.SignIn;
  // Without an EnergyController the match costs nothing and the answer is true. With one,
  // TryToUseEnergy runs and its result decides, so calling this is itself the spending and not a
  // mere check.
  search.SpendMatchEnergy = [] { return !EnergyController::Instance || EnergyController::Instance->TryToUseEnergy(); };
  // Hands over the function and not its result, so the loadout is read when the search asks for
  // it.
  search.LocalLoadout = LocalLoadout;
  world.Create("ClientMatchmaker").Add<ClientMatchmaker>(search);
  GoogleSheetsDesign telemetry;
  telemetry.Web = online.Web;
  telemetry.BASE_URL = services.Links.Form;
  // Copied to a local so that the callback below holds the pointer itself, not a reference into
  // `services` that might not outlive this call. The name is empty when there is no sign-in
  // service.
  Authentication* signIn = online.SignIn;
  telemetry.PlayerName = [signIn] { return signIn ? signIn->Player().PlayerName : std::string(); };
  world.Create("GoogleSheetsHandler").Add<GoogleSheetsHandler>(telemetry);
}

/// What only a player's peer shows and plays of the match loop.
GameManagerDesign Countdown(World& world, SceneObject& match) {
  // The sounds become children of `match`, while the label gets a canvas of its own at the top of
  // the world.
  GameManagerDesign game;
  game._txtRoundBeginCountdown = &CountdownLabel(world);
  game._sfxCountdownBegin = &Sound(match, "CountdownTick", CountdownTick());
  game._sfxCountdownEnd = &Sound(match, "CountdownFight", FightHorn());
  game._portalSFX = &Sound(match, "PortalWhoosh", PortalWhoosh());
  return game;
}

/// The session, and the robot template every peer builds the server's robots from; `ui` is
/// null on a server, whose robots show nothing.
void AddSession(World& world, const GameServices& services, const UiSystem* ui) {
  NetworkSessionDesign session;
  session.NewTransport = services.NewTransport;
  RobotTemplateSetup robot;
  // A peer that draws hands its robots the match screens: camera follow, shakes, the death
  // look and the floating numbers.
  robot.Links = MatchLinks::For(world, ui ? MatchScreens::ScreenLinks(world) : RobotLinks{});
  robot.Ui = ui;
  robot.StartBot = [](SceneObject& root, const PlayerData& record, float moveSpeed) {
    BotBrain::Start(root, record.Weapon, moveSpeed);
  };
  // Captures the setup by copy, because the session keeps this callback after the local `robot` is
  // gone.
  session.RegisterTemplates = [robot](NetworkManager& manager) { RobotTemplate::Register(manager, robot); };
  world.Create("NetworkSession").Add<NetworkSession>(session);
}

// Hands a robot its record; an object without a PlayerIdentity is left as it is.
void InitRobot(SceneObject& robot, const PlayerData& record) {
  if (PlayerIdentity* identity = robot.Get<PlayerIdentity>()) identity->InitPlayer(record);
}

/// The networked managers, in the same order on every peer.
void AddManagers(World& world, bool player, const NetworkPlayerDesign& sessionDesign, int places = 6) {
  SceneObject& match = world.Create("MatchManagers");
  match.Add<NetworkObject>();
  // `player` changes what goes into a design, not which components are added, so that the list
  // stays the same on both kinds of peer. Countdown runs only in the player's branch, so a server
  // creates none of its labels or sounds.
  match.Add<GameManager>(player ? Countdown(world, match) : GameManagerDesign{});
  match.Add<ServerGameplayData>();
  match.Add<GlobalScoreboardManager>();
  PlayerSpawnDesign spawner;
  spawner.BotNames = BotNames();
  spawner.AvatarCount = AvatarPortraits::Count();
  // Refers by name to the template that AddSession registers, so the two have to agree on
  // RobotTemplate::Name.
  spawner._playerPrefab = RobotTemplate::Name;
  spawner.InitPlayer = InitRobot;
  spawner._mapMaxPlayer = places;
  match.Add<PlayerSpawnManager>(spawner);
  match.Add<NetworkPlayerManager>(sessionDesign);
  match.Add<ServedMatchRelay>();
  // A server gets the component too, with an empty label handle, which keeps its list of
  // components equal to a player's.
  match.Add<PingChecker>(PingCheckerDesign{player ? &PingLabel(world) : Handle<Label>{}});
}

}  // namespace

void SceneParts::AddMatch(World& world, const GameServices& services) {
  AddSession(world, services, services.Ui);
  world.Create("MapGenerator").Add<MapGenerator>(MapGeneratorDesign{});
  world.Create("PlayerManager").Add<PlayerManager>();
  world.Create("RobotLevels").Add<RobotLevels>(DeviceLevels());
  AddSearch(world, services);
  NetworkPlayerDesign session;
  // Builds the preparing screen as a side effect; only its count label goes on to the player
  // manager.
  session._txtConnectedClientsCount = &PlayersCount(world);
  AddManagers(world, true, std::move(session));
  ConnectionWatchDesign watch = ConnectionMessage(world);
  // Holds the world by reference, which is sound because the watch that keeps this callback lives
  // in that same world.
  watch.ReturnToMenu = [&world] { LoadMainMenu(world); };
  world.Create("ConnectionWatch").Add<ConnectionWatch>(watch);
}

void MatchServer::Build(World& world, const GameServices& services, MatchServerOptions options) {
  // Passes null whatever `services.Ui` holds, so a server's robots get neither a UI nor the screen
  // links.
  AddSession(world, services, nullptr);
  MapGeneratorDesign maps;
  maps._connectionType = ConnectionType::LANServer;
  world.Create("MapGenerator").Add<MapGenerator>(maps);
  world.Create("PlayerManager").Add<PlayerManager>();
  RobotLevelsDesign levels;
  // A server has no device player, and the device callbacks stay unset here, so the levels have to
  // come from each robot's own record.
  levels.LevelSource = RobotLevelsDesign::Source::OwnRecord;
  world.Create("RobotLevels").Add<RobotLevels>(levels);
  NetworkPlayerDesign session;
  session.Assignment = std::move(options.Assignment);
  session.Quit = std::move(options.Quit);
  // Reads the session's copy because `options.Assignment` has just been moved from. A Duello
  // assignment gives 2 places; any other mode, or a server started by hand without an assignment,
  // gives 6.
  const bool duel = session.Assignment && session.Assignment->Mode == GameMode::Duello;
  AddManagers(world, false, session, duel ? 2 : 6);
}

}  // namespace Gearvolt
