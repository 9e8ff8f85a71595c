/*
 * Keeps the current profile in _data and passes each change through SetData, which stores it,
 * raises OnDataChanged and then writes it to the key-value store. Changes come from three sides:
 * LoadData at start, ChangeName on the button, and the wallet's coin event. The wallet owns the
 * balance, so LoadData replaces the saved coin before anyone sees the record.
 */
#include "game/Progression/User/ProfileManager.h"

#include "game/Data/Events/QuestEvents.h"
#include "game/Data/SavedRecord.h"
#include "game/Progression/Market/UserWalletManager.h"
#include "platform/Core/Log.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. "é" is the
// bytes C3 A9 and counts once, so accented names get the same limit as plain ones.
std::size_t CharacterCount(const std::string& text) {
  std::size_t count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u ? 1 : 0;
  return count;
}

int WalletCoin() { return UserWalletManager::HasInstance() ? UserWalletManager::Instance->Coin() : 0; }

}  // namespace

void ProfileManager::Awake() {
  if (_inputFieldNameChanger) {
    Listen(_inputFieldNameChanger->Changed, &ProfileManager::OnNameChangerInputFieldUpdate);
  }
  if (_buttonApplyNewName) Listen(_buttonApplyNewName->Clicked, &ProfileManager::ChangeName);
  Listen(UserWalletManager::OnUserCoinChanged, &ProfileManager::OnCoinChanged);
  if (!KeepFirstInstance("Profile Manager Clonned!!!")) GetWorld().Destroy(*this);
}

bool ProfileManager::IsValidNickname(const std::string& nickname) {
  const std::size_t length = CharacterCount(nickname);
  return length >= 1 && length <= MaxNicknameLength;
}

void ProfileManager::SetData(const Data_Profile& value) {
  _data = value;
  OnDataChanged.Raise(_data);
  SavedRecord::Write(_store, KEY_DATA_PROFILE, _data);
}

void ProfileManager::LoadData() {
  if (std::optional<Data_Profile> saved = SavedRecord::TryRead<Data_Profile>(_store, KEY_DATA_PROFILE, {})) {
    saved->Coin = WalletCoin();
    SetData(*saved);
  } else {
    Data_Profile fresh;
    fresh.Nickname = FirstRunNickname;
    fresh.Coin = WalletCoin();
    SetData(fresh);
    SendName(FirstRunNickname);
  }
  _loaded = true;
  // Sets the button for the text already in the field, without waiting for a first edit.
  if (_inputFieldNameChanger) OnNameChangerInputFieldUpdate(_inputFieldNameChanger->Text);
}

void ProfileManager::ChangeName() {
  if (!_inputFieldNameChanger) return;
  // A copy, so SendName gets the name that was checked even if a listener of SetData edits the
  // field.
  const std::string name = _inputFieldNameChanger->Text;
  if (!IsValidNickname(name)) return;
  Data_Profile next = _data;
  next.Nickname = name;
  SetData(next);
  QuestEvents::OnQuestProgress.Raise(QuestType::ChangeNickname, 1);
  Log::Info("Nickname Changed");
  SendName(name);
}

void ProfileManager::OnNameChangerInputFieldUpdate(const std::string& nicknameValue) {
  if (_buttonApplyNewName) _buttonApplyNewName->Interactable = IsValidNickname(nicknameValue);
}

void ProfileManager::OnCoinChanged(int coin) {
  // Going on here would save a default record over the stored one; LoadData fetches the balance
  // itself.
  if (!_loaded) return;  // the saved profile has not been read yet
  Data_Profile next = _data;
  next.Coin = coin;
  SetData(next);
}

void ProfileManager::SendName(const std::string& name) {
  if (SignIn && SignIn->IsSignedIn()) SignIn->UpdatePlayerName(name);
}

}  // namespace Gearvolt
