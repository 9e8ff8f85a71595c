/*
 * Does two jobs for one robot's plate: events write its kills and health, and every LateUpdate
 * turns it upright and eases it clear of its neighbours. For the spacing, each handler gathers the
 * spots of the living robots' plates, has PlateSpacing work out all the lifts and applies only its
 * own. The id taken at network spawn links the two, as it filters the events and settles ties
 * between plates.
 */
#include "game/Arena/Match/HUD/UI_WorldCanvasHandler.h"

#include <algorithm>

#include "game/Arena/Character/PlayerIdentity.h"
#include "game/Arena/Match/MatchRoom.h"
#include "game/Arena/Match/Scoreboard/ServerGameplayData.h"
#include "game/Data/Events/GameplayEvents.h"
#include "platform/Ui/Canvas.h"
#include "platform/Ui/RectTransform.h"

namespace Gearvolt {

void UI_WorldCanvasHandler::Awake() {
  // Both events carry a player's id, and each handler drops the ids that are not its own.
  Listen(GameplayEvents::UpdatePlayerKillCount, &UI_WorldCanvasHandler::UpdateCurrentKillCount);
  Listen(GameplayEvents::OnPlayerHealthUpdated, &UI_WorldCanvasHandler::UpdateCurrentHealthImage);
}

void UI_WorldCanvasHandler::LateUpdate() {
  SceneObject* plate = _canvas.Get();
  if (!plate) return;
  // Undoes whatever turn the plate took with its robot, before KeepClear measures it.
  plate->GetTransform().SetRotation(IdentityRotation);
  KeepClear(*plate);
}

namespace {

/// The lowest screen edge of the shown parts under `node`, or `lowest` if none is lower.
float LowestEdge(const Transform& node, float lowest) {
  for (const Transform* child : node.Children()) {
    // A hidden part takes its whole subtree out of the measure.
    if (!child->Object().ActiveSelf()) continue;
    if (const auto* box = child->Object().Get<RectTransform>()) lowest = std::max(lowest, box->LayoutRect().Max().y);
    lowest = LowestEdge(*child, lowest);
  }
  return lowest;
}

}  // namespace

bool UI_WorldCanvasHandler::Spot(PlateSpot& spot) const {
  SceneObject* plate = _canvas.Get();
  if (!plate || !plate->ActiveInHierarchy()) return false;
  const auto* canvas = plate->Get<Canvas>();
  const auto* box = plate->Get<RectTransform>();
  if (!canvas || !box || !canvas->Project || !canvas->Visible()) return false;
  const auto foot = canvas->Project(plate->GetTransform().Position());
  if (!foot || box->LayoutRect().Width <= 0.0f) return false;
  const Rect& own = box->LayoutRect();
  // Below is the distance from the plate's own lower edge to its lowest shown part: edges at 200
  // and 214 give 14, and a plate with nothing hanging gives 0.
  spot = {{foot->x, foot->y},
          own.Size(),
          std::max(LowestEdge(plate->GetTransform(), own.Max().y) - own.Max().y, 0.0f),
          _uniqueID};
  return true;
}

void UI_WorldCanvasHandler::KeepClear(SceneObject& plate) {
  auto* box = plate.Get<RectTransform>();
  // The height is a divisor further down, so a plate without one is left where it is.
  if (!box || box->Size.y <= 0.0f) return;
  _spots.clear();
  std::size_t self = 0;
  bool listed = false;
  for (const LiveRobot& entry : MatchRoom::Of(GetWorld()).AlivePlayers) {
    const Component* health = entry.Health.Get();
    const auto* other = health ? health->Object().Get<UI_WorldCanvasHandler>() : nullptr;
    PlateSpot spot;
    if (!other || !other->Spot(spot)) continue;
    if (other == this) {
      // An index into _spots, not AlivePlayers, because robots without a visible plate are
      // skipped: if the first of three is skipped, the third has index 1.
      self = _spots.size();
      listed = true;
    }
    _spots.push_back(spot);
  }
  // A plate that is hidden, or whose robot is not among the living, keeps its present offset.
  if (!listed) return;
  PlateSpacing::Lifts(_spots, _lifts, _order);
  // Lifts are in screen pixels and Position in the box's own units. A box 50 units high laid out
  // at 100 pixels gives 2, so a lift of 12 pixels becomes a target of -6.
  const float unit = box->LayoutRect().Height / box->Size.y;
  const float target = -_lifts[self] / unit;
  // At 60 frames a second this is 12 / 60 = 0.2, a fifth of the remaining way per frame. The cap
  // at 1 keeps a frame longer than a twelfth of a second from overshooting.
  const float ease = std::min(1.0f, GetWorld().Time().DeltaTime * PlateSpacing::Ease);
  box->Position.y += (target - box->Position.y) * ease;
}

void UI_WorldCanvasHandler::OnNetworkSpawn() {
  // A server with no player of its own draws nothing; a hosting phone shows the plates as a
  // client does, since its player watches them too.
  if (IsServer() && !IsClient()) return;
  if (SceneObject* ammo = _sliderAmmoView.Get()) ammo->SetActive(IsLocalPlayer());
  const PlayerIdentity* identity = Object().GetInParent<PlayerIdentity>();
  if (!identity) return;
  // Stored before the call below, which would otherwise discard the count as another robot's.
  // Reading the records here gives a robot that spawns in mid-match its earlier kills.
  _uniqueID = identity->GetUniqueID();
  const ServerGameplayData* records = MatchRoom::Of(GetWorld()).Records.Get();
  UpdateCurrentKillCount(_uniqueID, records ? records->GetClientKillCount(_uniqueID) : 0);
}

// Fills the bar to the new maximum; the number beside it changes only with a health event.
void UI_WorldCanvasHandler::UpdateHealthSlider(int maximumHealth) {
  if (Slider* bar = _healthSlider.Get()) {
    bar->Max = static_cast<float>(maximumHealth);
    bar->SetValueWithoutNotify(static_cast<float>(maximumHealth));
  }
}

void UI_WorldCanvasHandler::UpdateCurrentKillCount(int uniqueId, int kills) {
  if (uniqueId != _uniqueID) return;
  if (Label* label = _killCountTxt.Get()) label->Text = std::to_string(kills);
}

void UI_WorldCanvasHandler::UpdateCurrentHealthImage(int uniqueId, int health) {
  if (uniqueId != _uniqueID) return;
  if (Label* label = _healthIntTxt.Get()) label->Text = std::to_string(health);
  if (Slider* bar = _healthSlider.Get()) bar->SetValueWithoutNotify(static_cast<float>(health));
}

}  // namespace Gearvolt
