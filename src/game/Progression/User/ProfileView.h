#pragma once
/// Shows the profile: the panel's counters and the nickname on the menu's card.

#include "game/Progression/User/ProfileManager.h"
#include "platform/Ui/Label.h"

namespace Gearvolt {

struct ProfileViewDesign {
  Handle<Label> _txtLevel, _txtExperience, _txtName, _txtTotalMatch, _txtKillRecord, _txtDuelloKillCount,
      _txtFFAKillCount, _txtTeamDeathmatchCount, _txtWinRate, _txtCoin, _txtNickname_MainMenu;
};

class ProfileView final : public Component, public Designed<ProfileViewDesign> {
 public:
  void UpdateView(const Data_Profile& data);

 protected:
  void Awake() override { Listen(ProfileManager::OnDataChanged, &ProfileView::UpdateView); }
};

}  // namespace Gearvolt
