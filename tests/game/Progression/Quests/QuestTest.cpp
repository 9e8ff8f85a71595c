/*
 * Boots quest cards and a wallet over one saved store, drives them through the static progress
 * event and the claim buttons, and checks progress, payout and list order. Open builds a fresh
 * world on whatever the store holds, so a test can claim, Kill and Open again to see what
 * survived. The pointers it fills belong to that world and go stale at the next Open or Kill.
 */
#include "game/Progression/Quests/Quest.h"

#include "game/Data/Events/QuestEvents.h"
#include "game/Progression/Market/UserWalletManager.h"
#include "tests/game/Progression/User/EconomyBoot.h"

namespace Gearvolt {
namespace {

/// A list of quest cards, each with its claim button.
class QuestTest : public EconomyBoot {
 protected:
  void Open(std::initializer_list<QuestData> quests) {
    // These cards point into the previous world, which Boot destroys.
    Cards.clear();
    Boot([&](World& world) {
      Wallet = &world.Create("Wallet").Add<UserWalletManager>(*Store);
      SceneObject& list = world.Create("List");
      for (const QuestData& data : quests) {
        QuestDesign design;
        design._defaultData = data;
        design._claimButton = &world.Create("Claim").Add<Button>();
        Cards.push_back(&world.Create(Quest::KeyOf(data.QuestType), &list.GetTransform()).Add<Quest>(*Store, design));
      }
    });
    Wallet->CheckCoinData();
    Run(0.05f);
  }

  // Progress starts at zero and both flags are off, so a card that pays after a restart must have
  // taken its progress from the store.
  static QuestData Kills(int target, int reward) {
    return {QuestType::KBXR10, "Boxer kills", false, target, 0, reward, false};
  }

  UserWalletManager* Wallet = nullptr;
  std::vector<Quest*> Cards;
};

TEST_F(QuestTest, ProgressStopsAtTheTargetAndTheRewardIsPaidOnceAcrossRestarts) {
  Open({Kills(10, 250)});
  for (int i = 0; i < 9; ++i) QuestEvents::OnQuestProgress.Raise(QuestType::KBXR10, 1);
  QuestEvents::OnQuestProgress.Raise(QuestType::KBXR100, 5);  // another quest's progress
  Cards[0]->_claimButton->Clicked.Raise();                    // not complete yet: pays nothing
  EXPECT_EQ(Wallet->Coin(), 0);
  EXPECT_FALSE(Cards[0]->_claimButton->Object().ActiveSelf());
  // 9 + 3 would be 12; the value is held at the target of 10.
  QuestEvents::OnQuestProgress.Raise(QuestType::KBXR10, 3);
  EXPECT_EQ(Cards[0]->Data().Value, 10);
  EXPECT_TRUE(Cards[0]->Data().IsCompleted);
  EXPECT_TRUE(Cards[0]->_claimButton->Object().ActiveSelf());
  // Kill keeps what the backend already has, so frames run first to let the store commit.
  Run(0.1f);
  Kill();
  Open({Kills(10, 250)});
  Cards[0]->_claimButton->Clicked.Raise();
  Cards[0]->_claimButton->Clicked.Raise();
  EXPECT_EQ(Wallet->Coin(), 250);
  EXPECT_EQ(Store->GetInt(UserWalletManager::KEY_COIN), 250);
  Run(0.1f);
  Kill();
  Open({Kills(10, 250)});
  Cards[0]->ClaimReward();
  EXPECT_TRUE(Cards[0]->Data().IsRewardClaimed);
  EXPECT_EQ(Wallet->Coin(), 250);
}

TEST_F(QuestTest, ACompletedCardLeadsTheListAndAClaimedOneGoesLast) {
  // Ten starts at index 1, moves to 0 when completed and to 2, the last of three, when claimed.
  Open({{QuestType::FFAKill1, "One", false, 1, 0, 10, false},
        {QuestType::FFAKill10, "Ten", false, 10, 0, 10, false},
        {QuestType::FFAKill100, "Hundred", false, 100, 0, 10, false}});
  QuestEvents::OnQuestProgress.Raise(QuestType::FFAKill10, 10);
  EXPECT_EQ(Cards[1]->GetTransform().SiblingIndex(), 0);
  Cards[1]->ClaimReward();
  EXPECT_EQ(Cards[1]->GetTransform().SiblingIndex(), 2);
}

}  // namespace
}  // namespace Gearvolt
