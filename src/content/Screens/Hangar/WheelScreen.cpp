/*
 * Builds the lucky wheel modal: a painted wheel of coin prizes, a spin key with an ad badge, the
 * spins left and a claim panel. Pieces feeds the PickerWheel, which holds the prizes and the
 * current angle. WheelFace reads both each frame to paint the wheel and move the amounts, and
 * never turns anything itself. Wheel collects the widgets in a LuckyWheelDesign, creates the
 * LuckyWheelManager with it, and only then adds the ad callback and the key that opens the panel.
 */
#include <cmath>

#include "content/Screens/Economy/EconomyScreens.h"
#include "content/Screens/Hangar/HangarScreens.h"
#include "content/Screens/Menu/MenuParts.h"
#include "content/Screens/Style.h"
#include "game/Progression/LuckyWheel/LuckyWheelManager.h"
#include "platform/Audio/Synth/Synth.h"
#include "platform/Ui/Painter.h"

namespace Gearvolt {
namespace {

constexpr float WheelSize = 440.0f;
constexpr float Radius = WheelSize * 0.5f;
const Color PieceColors[] = {Color::Hex(0xFFC933), Color::Hex(0x3FA9FF), Color::Hex(0xFF4D5E), Color::Hex(0x3DDC84),
                             Color::Hex(0xB66DFF), Color::Hex(0xFF8A2B), Color::Hex(0x2FD8F0), Color::Hex(0xFF7AC8)};

/// The click of the wheel's peg passing a piece: a short wooden knock over a tiny noise burst.
std::shared_ptr<AudioClip> TickClip() {
  // Synthesised on the first call and kept for the rest of the run; later calls share the same
  // clip.
  static const auto clip =
      Synth::Clip("WheelTick", Voice{.Layers = {{.Shape = Wave::Triangle,
                                                 .Pitch = Glide(1400.0f, 700.0f, 0.03f),
                                                 .Level = 0.7f,
                                                 .Amp = {.Attack = 0.001f, .Hold = 0.004f, .Decay = 0.035f}},
                                                {.Shape = Wave::Noise,
                                                 .Pitch = 0.0f,
                                                 .Level = 0.25f,
                                                 .Amp = {.Attack = 0.001f, .Decay = 0.02f},
                                                 .Tone = {FilterKind::HighPass, 2500.0f}}},
                                     .Level = 0.5f});
  return clip;
}

/// Eight coin prizes: the small ones often, the big one seldom.
std::vector<WheelPiece> Pieces() {
  const int amounts[] = {25, 50, 75, 100, 150, 200, 300, 500};
  // These add up to 100, so each reads as a percentage. Weighted by them, the amounts average 99.5
  // coins a spin. Both arrays need eight entries, as the loop pairs them by index.
  const float chances[] = {24.0f, 20.0f, 16.0f, 14.0f, 11.0f, 8.0f, 5.0f, 2.0f};
  std::vector<WheelPiece> pieces;
  pieces.reserve(8);
  for (int i = 0; i < 8; ++i) pieces.push_back({{}, "COINS", amounts[i], chances[i], i, 0.0});
  return pieces;
}

/// Draws the wheel's pieces at the wheel's turn, and keeps each amount on its piece.
class WheelFace final : public Widget {
 public:
  // Empty until BuildWheel sets it, so both LateUpdate and Draw leave early without it.
  Handle<PickerWheel> Wheel;
  // Entry i belongs to piece i of the wheel; if the two lists differ in length, the extra entries
  // are left alone.
  std::vector<Handle<Label>> Amounts;

 protected:
  // After the tweens have turned the wheel this frame.
  void LateUpdate() override {
    if (!Wheel) return;
    // The floor of 1 avoids dividing by zero on a wheel without pieces. Eight pieces give a step
    // of 45 degrees.
    const float step = 360.0f / static_cast<float>(std::max<std::size_t>(Wheel->Pieces().size(), 1));
    for (std::size_t i = 0; i < Amounts.size() && i < Wheel->Pieces().size(); ++i) {
      const float degrees = step * static_cast<float>(i) - Wheel->Angle();
      const float radians = degrees * 3.14159265f / 180.0f;
      if (!Amounts[i]) continue;
      // Zero degrees is straight up and y grows downward, hence the minus on the cosine. At angle
      // 0, piece 2 stands at 90 degrees, so its label goes to (140.8, 0), to the right of the
      // centre.
      Amounts[i]->Box().Position = {Radius * 0.64f * std::sin(radians), -Radius * 0.64f * std::cos(radians)};
      // Read from the piece every frame, so the label follows if an amount changes.
      Amounts[i]->Text = std::to_string(Wheel->Pieces()[i].Amount);
    }
  }

  // Paints from back to front in screen space, so sizes come from the widget's rectangle on screen
  // and not from Radius.
  void Draw(Painter& painter) override {
    if (!Wheel) return;
    const Rect rect = Box().ScreenRect();
    const float outer = std::min(rect.Width, rect.Height) * 0.5f;
    // Turns layout units into screen units, which keeps the rim 10 layout units wide at any scale.
    const float unit = Box().UnitScale() * Box().ScreenScale().y;
    const std::size_t count = std::max<std::size_t>(Wheel->Pieces().size(), 1);
    const float step = 360.0f / static_cast<float>(count);
    // This disc lies under everything; the rim and the lines between pieces are where it shows
    // through.
    painter.Arc(rect.Center(), 0.0f, outer, 0.0f, 360.0f, Style::Navy);
    for (std::size_t i = 0; i < count; ++i) {
      const float centre = step * static_cast<float>(i) - Wheel->Angle();
      const Color face = PieceColors[i % 8];
      // Each piece gives up 0.6 degrees at both ends: with a step of 45, piece 0 at angle 0 runs
      // from -21.9 to 21.9. LateUpdate uses the same centre for the labels, so the two formulas
      // must change together.
      painter.Arc(rect.Center(), outer * 0.18f, outer - 10.0f * unit, centre - step * 0.5f + 0.6f, step - 1.2f, face);
    }
    // Painted after the pieces and slightly wider than their inner edge (0.2 against 0.18), so it
    // covers where they begin.
    painter.Arc(rect.Center(), 0.0f, outer * 0.2f, 0.0f, 360.0f, Style::Navy);
    painter.Arc(rect.Center(), 0.0f, outer * 0.12f, 0.0f, 360.0f, Style::Yellow);
  }
};

// Starts in the middle of the wheel with no text; WheelFace places and fills it each frame.
Handle<Label> Amount(SceneObject& face, int index) {
  Label& amount = Style::Text(face, "WheelAmount_" + std::to_string(index), "", 34.0f);
  amount.Box().Anchor({0.5f, 0.5f}).Place({0.0f, 0.0f}, {110.0f, 44.0f});
  amount.Outline = Color::Hex(0x0B1024);
  amount.OutlineWidth = 3.0f;
  return amount;
}

PickerWheel& BuildWheel(World& world, const GameServices& services, SceneObject& panel) {
  WheelFace& face = UiBuild::Add<WheelFace>(panel, "Wheel");
  face.Box().Anchor({0.0f, 0.5f}).Place({60.0f, 16.0f}, {WheelSize, WheelSize});
  face.Touchable = false;
  auto& audio = face.Object().Add<AudioSource>();
  SpinKit::PickerWheelUI::PickerWheelDesign design{
      Pieces(), 5.0f, audio, TickClip(), 0.5f, 1.0f, services.Online.Offers};
  PickerWheel& wheel = face.Object().Add<PickerWheel>(std::move(design));
  face.Wheel = wheel;
  // Matches the eight entries that Pieces returns; with fewer labels the last pieces would show no
  // amount.
  for (int i = 0; i < 8; ++i) face.Amounts.push_back(Amount(face.Object(), i));
  Label& pointer = HangarScreens::Glyph(panel, "WheelPointer", "\uF140", Style::Red, 96.0f);
  // The box starts at x 230 and is 100 wide, so its centre is 280, the same as the wheel's. It
  // sits at the top, where the piece whose centre equals the wheel's angle stands.
  pointer.Box().Anchor({0.0f, 0.5f}).Place({60.0f + Radius - 50.0f, 16.0f - Radius + 4.0f}, {100.0f, 100.0f});
  pointer.Outline = Color::White();
  pointer.OutlineWidth = 3.0f;
  (void)world;
  return wheel;
}

}  // namespace

void HangarScreens::Wheel(World& world, const GameServices& services, SceneObject& canvas) {
  SceneObject& panel = EconomyScreens::Modal(canvas, "WheelPanel", {1000.0f, 600.0f});
  SceneObject& root = panel.GetTransform().Parent()->Object();
  PickerWheel& wheel = BuildWheel(world, services, panel);
  Label& title = Style::Text(panel, "WheelTitle", "LUCKY WHEEL", 52.0f);
  title.Box().Anchor({1.0f, 0.0f}).Place({-40.0f, 70.0f}, {420.0f, 64.0f});
  title.Tint = Style::Yellow;
  Label& left = Style::Text(panel, "WheelSpinsLeft", "", 34.0f);
  left.Box().Anchor({1.0f, 0.0f}).Place({-40.0f, 150.0f}, {420.0f, 90.0f});
  Button& spin = Style::KeyButton(panel, "SpinButton", "SPIN", Style::Yellow, 380.0f);
  spin.Box().Anchor({1.0f, 0.0f}).Place({-60.0f, 260.0f}, {380.0f, 100.0f});
  Image& badge = UiBuild::Add<Image>(spin.Object(), "AdBadge", Plate{Style::Blue, 16.0f, Style::Shadow, 6.0f});
  badge.Box().Anchor({1.0f, 0.0f}).Place({-6.0f, 6.0f}, {64.0f, 44.0f});
  // The badge lies on the spin key, and touch is off so that it does not take presses meant for
  // the key.
  badge.Touchable = false;
  Glyph(badge.Object(), "AdGlyph", "\uF567", Color::White(), 30.0f);

  Image& claim = UiBuild::Add<Image>(panel, "WheelClaimPanel", Style::Panel(Style::NavyLight));
  // Covers y 370 to 560 of the 600 high panel, right below the spin key that ends at 360, so both
  // can be visible at once.
  claim.Box().Anchor({1.0f, 1.0f}).Place({-40.0f, -40.0f}, {420.0f, 190.0f});
  claim.Look.Border = Style::Yellow;
  claim.Look.BorderWidth = 3.0f;
  Label& prize = Style::Text(claim.Object(), "WheelPrize", "", 40.0f);
  prize.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 24.0f}, {380.0f, 56.0f});
  prize.Tint = Style::Yellow;
  Button& take = Style::KeyButton(claim.Object(), "ClaimPrizeButton", "CLAIM", Style::Green, 300.0f);
  take.Box().Anchor({0.5f, 1.0f}).Place({0.0f, -30.0f}, {300.0f, 84.0f});

  LuckyWheelDesign design;
  design._pickerWheel = wheel;
  design._claimItemInfo = prize;
  design._txtRemainingSpinInfo = left;
  design._spinButton = spin;
  design._buttonClaim = take;
  design._claimPanel = &claim.Object();
  design._imgAdIcon = &badge.Object();
  RewardedAds* ads = services.Online.Ads;
  // A missing ad service counts as no ad ready, so the manager can ask without checking.
  design.AdReady = [ads] { return ads && ads->IsReady(); };
  design.Offers = services.Online.Offers;
  // The manager's object hangs on the canvas and not under the modal, so closing the panel does
  // not switch the manager off. The design is moved here and must be complete.
  auto& manager =
      world.Create("LuckyWheel", &canvas.GetTransform()).Add<LuckyWheelManager>(*services.Store, std::move(design));
  manager.ShowAd = [ads, &manager](RewardAdType type) { ShowRewardedAd(ads, manager, type); };
  root.SetActive(false);
  OpenWith(world, "WheelButton", &root);
  // The key is looked up by name and may not be found; the manager's handle is then left as it
  // was.
  if (Handle<SceneObject> key = MenuParts::Named(world, "WheelButton"))
    manager._btnLuckyWheelPanel = key->Get<Button>();
}

}  // namespace Gearvolt
