/*
 * Restores a quest's saved record, or its default, and counts matching progress events until the
 * target is reached. Progress and claiming both edit a copy and pass it to SetData, the single
 * place where a record is corrected, shown and saved. The quest type both selects the events and
 * names the saved key.
 */
#include "game/Progression/Quests/Quest.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/Data/Events/QuestEvents.h"
#include "game/Data/SavedRecord.h"
#include "game/Progression/Market/UserWalletManager.h"
#include "platform/Core/Log.h"

namespace Gearvolt {
namespace {

void Show(const Handle<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Write(const Handle<Label>& label, std::string text) {
  if (label) label->Text = std::move(text);
}

}  // namespace

void Quest::Awake() {
  Listen(QuestEvents::OnQuestProgress, &Quest::OnQuestProgress);
  if (_claimButton) Listen(_claimButton->Clicked, [this] { ClaimReward(); });
  CheckPreviousData();
}

void Quest::CheckPreviousData() {
  const std::string key = KeyOf(_defaultData.QuestType);
  std::optional<QuestData> saved = SavedRecord::TryRead<QuestData, FlatJson>(_store, key, _defaultData);
  if (!saved) return SetData(_defaultData);
  saved->QuestType = _defaultData.QuestType;  // the key names the quest, whatever the text says
  SetData(*saved);
}

void Quest::SetData(QuestData value) {
  _data = std::move(value);
  // The target is raised to at least 1 before the count is clamped, since the clamp needs an upper
  // bound that is not below 0. Completion is then worked out again whatever the record said: 12 of
  // 10 becomes 10 of 10, completed.
  _data.MaxValue = std::max(_data.MaxValue, 1);
  _data.Value = std::clamp(_data.Value, 0, _data.MaxValue);
  _data.IsCompleted = _data.Value >= _data.MaxValue;
  const bool waiting = _data.IsCompleted && !_data.IsRewardClaimed;
  Show(_rewardClaimedView, _data.IsRewardClaimed);
  if (_sliderProcess) _sliderProcess->Object().SetActive(!_data.IsCompleted);
  if (_claimButton) _claimButton->Object().SetActive(waiting);
  Show(_greyClaimIcon, !_data.IsCompleted);
  if (_canvasGroup) _canvasGroup->Alpha = _data.IsRewardClaimed ? 0.5f : 1.0f;
  // A card waiting for its claim goes to the front and a claimed one to the end; a card still
  // counting keeps its place.
  if (_data.IsRewardClaimed || waiting) MoveCard(waiting);
  Write(_txtInfo, _data.Description);
  Write(_txtCoin, std::to_string(_data.CoinReward));
  if (_sliderProcess) {
    _sliderProcess->Max = static_cast<float>(_data.MaxValue);
    _sliderProcess->SetValueWithoutNotify(static_cast<float>(_data.Value));
  }
  Write(_txtSlider, fmt::format("{} / {}", _data.Value, _data.MaxValue));
  if (Restyle) Restyle(_data);
  SavedRecord::Write<QuestData, FlatJson>(_store, KeyOf(_data.QuestType), _data);
  _store.Flush();
}

void Quest::MoveCard(bool toFront) {
  Transform& card = GetTransform();
  if (!card.Parent()) return;
  card.SetSiblingIndex(toFront ? 0 : static_cast<int>(card.Parent()->Children().size()) - 1);
}

void Quest::OnQuestProgress(QuestType questType, int processValue) {
  if (questType != _data.QuestType) return;
  Log::Info("Quest received!{} --- {}", KeyOf(questType), processValue);
  QuestData next = _data;
  // Added in a wider type so that a huge step can't overflow before the cap: 7 plus 5 with a
  // target of 10 gives 10. A negative result is raised to 0 in SetData.
  next.Value = static_cast<int>(std::min<long long>(static_cast<long long>(next.Value) + processValue, next.MaxValue));
  SetData(next);
}

void Quest::ClaimReward() {
  if (_data.IsRewardClaimed || !_data.IsCompleted) return;  // a quest still counting has nothing to pay
  QuestData next = _data;
  next.IsRewardClaimed = true;
  SetData(next);  // marked first, so nothing that the payment sets off can pay it again
  if (UserWalletManager::HasInstance()) {
    // Built on the shown balance, so the wallet sees a rise of exactly the reward even while other
    // coins are flying.
    UserWalletManager::Instance->SetCoin(UserWalletManager::Instance->Coin() + _data.CoinReward);
  }
}

}  // namespace Gearvolt
