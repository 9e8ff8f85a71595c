/*
 * Keeps the fixed table of what hangar items are called, say and cost, and the helpers that the
 * screen builders share. LookOf reads the table, while Glyph and StatGlyph supply icon-font
 * pictures for keys, tabs and stat rows. ShowRewardedAd turns a fully watched ad into a reward
 * event, and OpenWith ties a menu key to a finished screen. Nothing here keeps state between
 * calls: the table is constant, and the helpers work on the objects handed to them.
 */
#include <array>

#include "content/Screens/Hangar/HangarScreens.h"
#include "content/Screens/Menu/MenuParts.h"
#include "content/Screens/Style.h"
#include "game/Data/Events/AdMobEvents.h"
#include "game/Progression/Ads/AdMobManager.h"
#include "platform/Core/Log.h"

namespace Gearvolt {
namespace {

constexpr int HeadPrice = 400, BodyPrice = 500, WeaponPrice = 600, GearPrice = 300, PaintPrice = 150;

// The size must match the rows: one row too many does not compile, while one too few leaves a
// blank entry with Item::None and empty texts. The order does not matter to the search, except
// that the first row doubles as LookOf's fallback.
const std::array<HangarItemLook, 31> Looks{{
    {Item::Head_Cyclops, "CYCLOPS", "One great lens finds the weak spot: critical hits strike harder.", HeadPrice},
    {Item::Head_BoxHead, "BOXHEAD", "An old set with a pixel face that flickers away from a hit: dodges damage.",
     HeadPrice},
    {Item::Head_Chicken, "CHICKEN", "Comb, beak and a nose for loot: more coins after every match.", HeadPrice},
    {Item::Head_CyberCat, "CYBERCAT", "Ears up, visor down: every ulti hits harder.", HeadPrice},
    {Item::Weapon_Cannon, "CANNON", "Stubby barrels that lob heavy shells. Slow, and it hurts.", WeaponPrice},
    {Item::Weapon_Minigun, "MINIGUN", "Twin spinning barrels that never stop talking.", WeaponPrice},
    {Item::Weapon_Rocket, "ROCKETS", "Two missile pods that rain a salvo over cover.", WeaponPrice},
    {Item::Weapon_Tesla, "TESLA", "Two coils with glowing balls that arc lightning between foes.", WeaponPrice},
    {Item::Weapon_Boxer, "BOXER", "Two gloves on pistons for a flurry at close range.", WeaponPrice},
    {Item::Weapon_Baseball, "SLUGGER", "A great bat with a long wind-up and a home-run swing.", WeaponPrice},
    {Item::LowerBody_Armored, "ARMORED", "Tank treads: tough, steady, never in a hurry.", BodyPrice},
    {Item::LowerBody_BigFoot, "BIGFOOT", "Four monster wheels that roll over anything.", BodyPrice},
    {Item::LowerBody_Mars, "MARS", "A six-wheeled rover, balanced on every ground.", BodyPrice},
    {Item::LowerBody_Matrix, "MATRIX", "A hover pod that glides faster than it should.", BodyPrice},
    {Item::LowerBody_Triangle, "TRIANGLE", "Triangular tracks that climb and grip.", BodyPrice},
    {Item::LowerBody_Tachi, "TACHI", "Four legs on wheels: quick on its feet.", BodyPrice},
    {Item::Equipment_Mine, "MINE RACK", "Drops mines that blow up under whoever rolls by.", GearPrice},
    {Item::Equipment_PowerUp, "POWER CELL", "A surge that boosts every normal attack for a while.", GearPrice},
    {Item::Equipment_Dash, "BOOSTERS", "Rockets on the back for a burst of speed.", GearPrice},
    {Item::Equipment_Shield, "SHIELD DISH", "A dish that raises a shield against every hit.", GearPrice},
    {Item::Equipment_Healer, "MEDIC TANK", "Heals a share of your health on every tick.", GearPrice},
    {Item::Paint_BeyazGri, "WHITE-GREY", "The factory finish.", 0},
    {Item::Paint_BeyazYesil, "WHITE-GREEN", "Clean white with a fresh green trim.", PaintPrice},
    {Item::Paint_KirmiziTurkuaz, "RED-TURQUOISE", "Hot red with cool turquoise.", PaintPrice},
    {Item::Paint_KoyuGriMor, "NIGHT PURPLE", "Dark grey with a purple glint.", PaintPrice},
    {Item::Paint_MaviMor, "BLUE-PURPLE", "Deep blue fading into purple.", PaintPrice},
    {Item::Paint_PembeMor, "PINK-PURPLE", "Bubblegum pink and purple.", PaintPrice},
    {Item::Paint_TurkuazMor, "TURQUOISE-PURPLE", "Turquoise with a purple trim.", PaintPrice},
    {Item::Paint_TuruncuMavi, "ORANGE-BLUE", "Racing orange and blue.", PaintPrice},
    {Item::Paint_TuruncuSari, "ORANGE-YELLOW", "Sunset orange and yellow.", PaintPrice},
    {Item::Paint_YesilKirmizi, "GREEN-RED", "Green with a red trim.", PaintPrice},
}};

}  // namespace

// Searches from the front and returns a reference into the constant table, so the look and its
// texts stay valid for the whole run. An item without a row, such as Item::None, gets the first
// entry, CYCLOPS, rather than an error.
const HangarItemLook& HangarScreens::LookOf(Item item) {
  for (const HangarItemLook& look : Looks) {
    if (look.Item == item) return look;
  }
  return Looks.front();
}

Label& HangarScreens::Glyph(SceneObject& parent, std::string name, const char* glyph, Color tint, float size) {
  Label& icon = Style::Text(parent, std::move(name), glyph, size);
  // The glyph strings are code points of the icon font, so the face has to change from the one
  // Style::Text chose.
  icon.Face = FontFace::Icons;
  icon.Tint = tint;
  icon.OutlineWidth = 0.0f;
  return icon;
}

// Related stats share a picture, for example Armor and ShieldCooldown. Damage leaves the switch on
// purpose and takes the last glyph, which any stat without a case gets as well.
std::string HangarScreens::StatGlyph(Stats stat) {
  switch (stat) {
    case Stats::Health:
      return "\uF2D1";
    case Stats::Armor:
    case Stats::ShieldCooldown:
      return "\uF498";
    case Stats::MoveSpeed:
      return "\uF4C5";
    case Stats::AttackSpeed:
    case Stats::UltiCooldown:
      return "\uF51B";
    case Stats::Money:
      return "\uF178";
    case Stats::UltiHit:
    case Stats::UltiIncrease:
      return "\uF241";
    case Stats::Critical:
      return "\uF4FE";
    case Stats::Dodge:
      return "\uF46E";
    case Stats::DamageIncrease:
      return "\uF05F";
    case Stats::Damage:
      break;
  }
  return "\uF4E5";
}

void HangarScreens::ShowRewardedAd(RewardedAds* ads, Component& owner, RewardAdType type) {
  // With a manager present, `ads` and `owner` go unused and the manager handles the whole request.
  if (AdMobManager::HasInstance()) return AdMobManager::Instance->ShowAd(type);  // it pauses the sound
  if (!ads || !ads->IsReady()) {
    Log::Error("Rewarded ad is not ready yet.");
    // This attempt ends without a reward; asking for a load gives a later tap a chance to find an
    // ad ready.
    if (ads) ads->Load();
    return;
  }
  // The callback runs after this function has returned, so it holds `type` by value. A failed
  // outcome, or an ad closed before its end, raises nothing.
  ads->Show().Then(owner, [type](const Outcome<AdClosed>& closed) {
    if (closed && closed.Value().Completed) AdMobEvents::OnRewardAdCompleted.Raise(type);
  });
}

// The menu must already be built, since the key is looked up by name right away. If no object of
// that name with a Button is found, the call does nothing and the key stays as it was.
void HangarScreens::OpenWith(World& world, std::string_view key, Handle<SceneObject> screen) {
  Handle<SceneObject> found = MenuParts::Named(world, key);
  Button* button = found ? found->Get<Button>() : nullptr;
  if (!button) return;
  button->Interactable = true;
  if (Transform* lock = found->GetTransform().Find("Lock")) lock->Object().SetActive(false);
  // Only the alpha changes, so each label keeps its own colour.
  for (Label* label : found->GetAllInChildren<Label>()) label->Tint = label->Tint.WithAlpha(1.0f);
  // The handle is tested at the tap, not here, because the screen may be gone by then.
  button->Listen(button->Clicked, [screen] {
    if (screen) screen->SetActive(true);
  });
}

}  // namespace Gearvolt
