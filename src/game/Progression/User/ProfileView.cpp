/*
 * Writes the nickname and the profile's numbers into labels each time OnDataChanged is raised,
 * once Awake has subscribed UpdateView. A label that is not set is skipped, so a layout may leave
 * some out. The nickname goes to two labels.
 */
#include "game/Progression/User/ProfileView.h"

namespace Gearvolt {
namespace {

void Show(const Handle<Label>& label, const std::string& text) {
  if (label) label->Text = text;
}

void Show(const Handle<Label>& label, int value) { Show(label, std::to_string(value)); }

}  // namespace

void ProfileView::UpdateView(const Data_Profile& data) {
  Show(_txtLevel, data.Level);
  Show(_txtExperience, data.Experience);
  Show(_txtName, data.Nickname);
  Show(_txtTotalMatch, data.TotalMatch);
  Show(_txtKillRecord, data.KillRecord);
  Show(_txtDuelloKillCount, data.DuelloKillCount);
  Show(_txtFFAKillCount, data.FFAKillCount);
  Show(_txtTeamDeathmatchCount, data.TeamDeathmatchCount);
  Show(_txtWinRate, data.WinRate);
  Show(_txtCoin, data.Coin);
  Show(_txtNickname_MainMenu, data.Nickname);
}

}  // namespace Gearvolt
