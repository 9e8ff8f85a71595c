#pragma once
/// One quest card: a counter with a target and a coin reward, saved under its quest's name on
/// every change. It counts only while its card exists, and pays its reward once.

#include <boost/describe/class.hpp>

#include <functional>
#include <string>

#include "game/Data/QuestType.h"
#include "platform/Scene/Component.h"
#include "platform/Store/KeyValueStore.h"
#include "platform/Ui/Button.h"
#include "platform/Ui/Canvas.h"
#include "platform/Ui/Label.h"
#include "platform/Ui/Slider.h"

namespace Gearvolt {

struct QuestData {
  Gearvolt::QuestType QuestType = Gearvolt::QuestType::ChangeNickname;
  std::string Description;
  bool IsCompleted = false;
  int MaxValue = 1;
  /// 0 to MaxValue.
  int Value = 0;
  int CoinReward = 0;
  bool IsRewardClaimed = false;

  bool operator==(const QuestData&) const = default;
};
BOOST_DESCRIBE_STRUCT(QuestData, (),
                      (QuestType, Description, IsCompleted, MaxValue, Value, CoinReward, IsRewardClaimed))

struct QuestDesign {
  /// The quest's type, text, target and reward, with no progress.
  QuestData _defaultData;
  Handle<Label> _txtInfo, _txtCoin, _txtSlider;
  /// Shown only while the reward waits to be claimed.
  Handle<Button> _claimButton;
  Handle<SceneObject> _greyClaimIcon;
  Handle<Slider> _sliderProcess;
  Handle<SceneObject> _rewardClaimedView;
  Handle<CanvasGroup> _canvasGroup;
  /// Gives the card the look of its state: counting, completed or claimed.
  std::function<void(const QuestData&)> Restyle;
};

class Quest final : public Component, public Designed<QuestDesign> {
 public:
  Quest(KeyValueStore& store, QuestDesign design) : Designed<QuestDesign>{std::move(design)}, _store(store) {}

  [[nodiscard]] const QuestData& Data() const { return _data; }
  /// Keeps the count within 0..target, shows the record, orders the card and saves it.
  void SetData(QuestData value);
  void CheckPreviousData();
  void OnQuestProgress(QuestType questType, int processValue);
  /// Pays the reward once: a claimed quest pays nothing.
  void ClaimReward();

  /// The saved key of a quest: its name, letter for letter.
  static std::string KeyOf(QuestType type) { return std::string(EnumInfo<QuestType>::Name(type)); }

 protected:
  void Awake() override;

 private:
  void MoveCard(bool toFront);

  KeyValueStore& _store;
  QuestData _data;
};

}  // namespace Gearvolt
