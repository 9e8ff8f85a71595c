/*
 * Plays a short match by raising the game's own events and calling its HUD managers, then checks
 * what the screens show. StagedMatch owns the world and the UI, Fight brings them into mid-match,
 * and Run moves time on so that delayed parts can appear. The layout tests read boxes and texts
 * from the list of shown widgets, while the picture test hands the same world to a Renderer and
 * writes PNG files that are not compared with anything. The order is fixed: Fight, then the
 * game-over event, then about four seconds before the result is read.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "OffscreenContext.h"
#include "content/Robots/RobotModel.h"
#include "content/Scenes/GalleryModels.h"
#include "content/Screens/Match/MatchScreens.h"
#include "game/Arena/Match/HUD/GlobalWorldCanvasManager.h"
#include "game/Arena/Match/HUD/KillLog.h"
#include "game/Data/Events/GameEvents.h"
#include "game/Data/Events/GameplayEvents.h"
#include "platform/Graphics/MeshRenderer.h"
#include "platform/Ui/GlyphAtlas.h"

// A staged match with the real screens over it: the layout is checked at every screen shape,
// and pictures of a fight, a death and the result land in the build folder for a look by eye.
namespace Gearvolt {
namespace {

PlayerData Record(int id, const char* name, int kills, int deaths, Teams team) {
  PlayerData record;
  record.DisplayName = name;
  record.UniqueId = id;
  record.KillCount = kills;
  record.DeathCount = deaths;
  record.Team = team;
  return record;
}

/// Six robots in a yard with the match screens over them, the local one (id 0) in the middle.
class StagedMatch {
 public:
  explicit StagedMatch(Vector2 screen) : _ui(_world) {
    _ui.SetScreen(screen);
    // The prize part is built first, because its manager's Instance is used on the next line to
    // set the values that the result test adds up.
    MatchScreens::BuildPrize(_world, {});
    GameEndPrizeManager::Instance->SetData({.Data_CoinValue_Default = 50,
                                            .Data_CoinValue_First = 100,
                                            .Data_CoinValue_Second = 60,
                                            .Data_CoinValue_Third = 30,
                                            .Data_CoinValue_EachKill = 10},
                                           2.0f);
    // The screens get a pointer to Stats and a callback that captures this, so a StagedMatch has
    // to stay where it was built.
    MatchScreens::Build(_world, _ui, {.StatsChanged = &Stats, .Mode = [this] { return Mode; }, .Ads = {}});
    Stage();
  }

  void Stage() {
    SceneObject& yard = _world.Create("Yard");
    yard.Add<MeshRenderer>(MeshAsset::Of(GalleryModels::Yard(60.0f)), Material::Make(Color::White())).Shadows =
        ShadowMode::None;
    const Vector3 spots[] = {{0, 0, 0},         {-4.5f, 0, 3.0f}, {5.0f, 0, 2.5f},
                             {-6.0f, 0, -3.5f}, {3.5f, 0, -4.0f}, {7.5f, 0, -1.0f}};
    for (int i = 0; i < 6; ++i) {
      // The remainders spread the looks over the six robots: i * 3 % 10 gives paints 0, 3, 6, 9, 2
      // and 5, no two alike, while the four upper bodies start again at the fifth robot.
      const RobotLook look{static_cast<UpperBodyType>(i % 4), static_cast<LowerBodyType>(i % 6),
                           static_cast<WeaponType>(i % 6), EquipmentType::None, static_cast<Paint>(i * 3 % 10)};
      SceneObject& robot = RobotModel::Spawn(_world, nullptr, look);
      robot.GetTransform().SetPositionAndRotation(spots[i], FromEuler({0.0f, 200.0f + 40.0f * i, 0.0f}));
      const Color ring = i == 0 ? Color::Hex(0x3DDC84) : Color::Hex(0xFF4D5E);
      SceneObject& floor = _world.Create("Ring");
      // Lifted slightly off the yard, since two surfaces at the same height would flicker through
      // each other.
      floor.GetTransform().SetPosition(spots[i] + Vector3(0, 0.02f, 0));
      floor
          .Add<MeshRenderer>(MeshAsset::Of(GalleryModels::FloorRing(ring, i == 0 ? 32 : 3)),
                             Material::Make(Color::White()))
          .Shadows = ShadowMode::None;
      Robots.push_back(&robot);
    }
  }

  /// The fight: a running clock, kills in the feed, a streak and numbers in the air.
  void Fight() {
    GameEvents::OnGameStarted.Raise();
    GameplayEvents::OnRoundCountdownChanged.Raise(2, 41);
    // The camera gets its targets before the respawn is announced, so listeners to that event find
    // them in place.
    Manager().SetCameraFollow(Robots[0]);
    Manager().SetCameraLookRoot(Robots[0]);
    GameplayEvents::OnLocalPlayerRespawn.Raise();
    Publish();
    using R = KillRelationShip;
    KillLogManager::Instance->SpawnKillLog({R::LocalPlayer, R::Enemy, "Zoe", "Bolt"});
    KillLogManager::Instance->SpawnKillLog({R::Enemy, R::Enemy, "Rusty", "Nut"});
    KillLogManager::Instance->SpawnKillLog({R::LocalPlayer, R::Enemy, "", "Sprocket"});
    // Three kills in a row make the streak; the event is raised with a null argument.
    for (int i = 0; i < 3; ++i) GameplayEvents::OnLocalPlayerKillSomeone.Raise(nullptr);
    Run(0.3f);
    GlobalWorldCanvasManager& texts = *GlobalWorldCanvasManager::Instance;
    texts.SpawnGivenDamageTxt(134, Robots[2]->GetTransform().Position(), false);
    texts.SpawnGivenDamageTxt(268, Robots[1]->GetTransform().Position(), true);
    texts.SpawnTakenDamageTxt(310, Robots[0]->GetTransform().Position());
    texts.SpawnCoinTxt(Robots[3]->GetTransform().Position());
    // Kept short, so the numbers spawned just above are still up when the caller looks.
    Run(0.15f);
  }

  // Zoe, the local player with id 0, has the most kills but is listed second, so a first place in
  // the result can't come from the order of this list.
  void Publish() {
    std::vector<PlayerData> records = {
        Record(1000, "Bolt#1234", 2, 3, Teams::TeamB),     Record(0, "Zoe#5521", 4, 1, Teams::TeamA),
        Record(1001, "Rusty#0042", 3, 2, Teams::TeamC),    Record(1002, "Nut#7777", 0, 4, Teams::TeamD),
        Record(1003, "Sprocket#1000", 1, 2, Teams::TeamE), Record(1004, "Gizmo#3141", 1, 0, Teams::TeamF)};
    Stats.Raise(records);
  }

  void Run(float seconds) {
    // The small slack absorbs rounding in the sum of the steps. Without it, a total just under 0.2
    // after twelve frames would add a thirteenth.
    for (float t = 0.0f; t < seconds - 1e-4f; t += 1.0f / 60.0f) _world.Frame(1.0f / 60.0f);
  }

  GameCameraManager& Manager() { return *GameCameraManager::Instance; }
  World& GetWorld() { return _world; }
  UiSystem& Ui() { return _ui; }

  // Stats and Mode are declared ahead of _world and so outlive it, which the screens need because
  // they refer to both.
  PlayerStatsEvent Stats;
  GameMode Mode = GameMode::FFA;
  std::vector<SceneObject*> Robots;

 private:
  World _world;
  UiSystem _ui;
};

// A missing widget is recorded as a failure and yields an empty box, so the caller carries on and
// reports its other checks too.
[[nodiscard]] Rect Box(UiSystem& ui, const char* name) {
  for (const WidgetInfo& info : ui.Shown()) {
    if (info.Name == name) return info.Box;
  }
  ADD_FAILURE() << name << " is not shown";
  return {};
}

// The comparisons are strict, so boxes that only share an edge don't overlap: one ending at 100
// and one starting at 100 pass.
bool Overlap(const Rect& a, const Rect& b) {
  return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
}

TEST(MatchScreensLayoutTest, TheCornersNeverMeetAndTheResultFitsOnEveryScreen) {
  // Ranges from a 4:3 tablet shape to very wide phones and monitors.
  for (const Vector2 screen : {Vector2{1280, 720}, Vector2{2340, 1080}, Vector2{1024, 768}, Vector2{2560, 1080}}) {
    StagedMatch match(screen);
    match.Fight();
    UiSystem& ui = match.Ui();
    ui.Layout();
    const Rect clock = Box(ui, "ClockLabel");
    const Rect rank = Box(ui, "RankRow");
    const Rect feed = Box(ui, "KillerName");
    EXPECT_FALSE(Overlap(clock, rank)) << screen.x << "x" << screen.y;
    EXPECT_FALSE(Overlap(clock, feed)) << screen.x << "x" << screen.y;
    EXPECT_GE(clock.Height, 22.0f);

    GameEvents::OnGameOver.Raise();
    // The result appears some time after the game ends, so its widgets are looked up only now.
    match.Run(4.1f);
    ui.Layout();
    for (const char* name : {"ResultLabel", "PrizeLabel", "ClaimButton", "ClaimAdButton"}) {
      const Rect box = Box(ui, name);
      EXPECT_GE(box.X, 0.0f) << name;
      EXPECT_GE(box.Y, 0.0f) << name;
      EXPECT_LE(box.X + box.Width, screen.x) << name;
      EXPECT_LE(box.Y + box.Height, screen.y) << name;
    }
    // Dividing by the scale turns screen pixels back into reference units: at a scale of 1.5, a
    // button 108 pixels high counts as 72.
    EXPECT_GE(Box(ui, "ClaimButton").Height / ui.UnitScale(), 72.0f) << "a touch target in reference units";
  }
}

TEST(MatchScreensLayoutTest, TheResultReadsTheRankingAndThePrize) {
  StagedMatch match({1280, 720});
  match.Fight();
  GameEvents::OnGameOver.Raise();
  match.Run(4.1f);
  // A widget that isn't shown gives a text of its own, so the failed comparison says what went
  // wrong.
  const auto text = [&match](const char* name) {
    for (const WidgetInfo& info : match.Ui().Shown()) {
      if (info.Name == name) return info.Text;
    }
    return std::string("(not shown)");
  };
  EXPECT_EQ(text("ResultLabel"), "VICTORY");
  EXPECT_EQ(text("PrizeLabel"), "+190");  // first with four kills: 100 + 40 + 50
  EXPECT_EQ(text("MultiplierLabel"), "x2");
}

/// Pictures of the staged match, drawn offscreen at each screen size.
class MatchScreensPictureTest : public ::testing::Test {
 protected:
  // The variables must be set before SDL starts, as it picks its video driver then. The final 0 of
  // each setenv keeps a value that the environment already has.
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
#if defined(__SANITIZE_ADDRESS__)
    setenv("LP_NUM_THREADS", "0", 0);
#endif
    // A static local runs its initialiser once per process. The outcome is not checked here; the
    // test asserts on the window instead.
    static const bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
    static_cast<void>(video);
  }

  // Runs one more frame first, so the picture is a sixtieth of a second later than the caller's
  // last Run, and takes the glyph atlas after it so that letters added in that frame are included.
  static void Shoot(const std::string& name, StagedMatch& match, Renderer& renderer, Vector2 size) {
    match.GetWorld().Frame(1.0f / 60.0f);
    renderer.SetGlyphAtlas(GlyphAtlas::Shared().Image());
    renderer.Render(match.GetWorld(), size, &match.Ui().DrawList());
    std::filesystem::create_directories(CONTACT_SHEET_DIR);
    const std::string path = std::string(CONTACT_SHEET_DIR) + "/" + name + "_" +
                             std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y)) +
                             ".png";
    EXPECT_TRUE(WritePng(path, renderer.ReadScreen(size)));
  }
};

TEST_F(MatchScreensPictureTest, AFightADeathAndTheResult) {
  for (const Vector2 size : {Vector2{1280, 720}, Vector2{2340, 1080}}) {
    std::string error;
    auto window = Window::Open(
        {.Width = static_cast<int>(size.x), .Height = static_cast<int>(size.y), .Resizable = false, .Hidden = true},
        error);
    ASSERT_TRUE(window) << error;
    {
      // On leaving the block the match goes first, then the renderer, and the window last, so
      // graphics resources are released while their context still exists.
      Renderer renderer;
      StagedMatch match(size);
      match.Fight();
      Shoot("match_fight", match, renderer, size);
      GameplayEvents::OnLocalPlayerDead.Raise();
      match.Run(0.2f);
      Shoot("match_death", match, renderer, size);
      GameEvents::OnGameOver.Raise();
      match.Run(1.0f);
      Shoot("match_over", match, renderer, size);
      match.Run(3.2f);
      Shoot("match_result", match, renderer, size);
    }
  }
}

}  // namespace
}  // namespace Gearvolt
