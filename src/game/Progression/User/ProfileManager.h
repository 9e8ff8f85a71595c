#pragma once
/// The player's profile: nickname, avatar and a few counters, saved on every change. Its coin
/// field follows the wallet; a new nickname is also sent to the sign-in service.

#include <boost/describe/class.hpp>

#include <string>

#include "platform/Core/Event.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/Singleton.h"
#include "platform/Services/Authentication.h"
#include "platform/Store/KeyValueStore.h"
#include "platform/Ui/Button.h"
#include "platform/Ui/TextField.h"

namespace Gearvolt {

struct Data_Profile {
  std::string Nickname;
  int Level = 1;
  int Experience = 0;
  /// A copy of the wallet's coin balance.
  int Coin = 0;
  int TotalMatch = 0;
  int KillRecord = 0;
  int DuelloKillCount = 0;
  int FFAKillCount = 0;
  int TeamDeathmatchCount = 0;
  int WinRate = 0;
  int AvatarIndex = 0;

  bool operator==(const Data_Profile&) const = default;
};
BOOST_DESCRIBE_STRUCT(Data_Profile, (),
                      (Nickname, Level, Experience, Coin, TotalMatch, KillRecord, DuelloKillCount, FFAKillCount,
                       TeamDeathmatchCount, WinRate, AvatarIndex))

struct ProfileDesign {
  Handle<TextField> _inputFieldNameChanger;
  Handle<Button> _buttonApplyNewName;
  /// Told of every new nickname; may be absent.
  Authentication* SignIn = nullptr;
};

class ProfileManager final : public Component, public Designed<ProfileDesign>, public Singleton<ProfileManager> {
 public:
  static constexpr const char* KEY_DATA_PROFILE = "KEY_DATA_PROFILE";
  static constexpr const char* FirstRunNickname = "GearAgent";
  static constexpr std::size_t MaxNicknameLength = 13;
  static inline Event<const Data_Profile&> OnDataChanged;

  ProfileManager(KeyValueStore& store, ProfileDesign design)
      : Designed<ProfileDesign>{std::move(design)}, _store(store) {}

  [[nodiscard]] const Data_Profile& Data() const { return _data; }
  /// Shows, announces and saves the record.
  void SetData(const Data_Profile& value);
  void LoadData();
  /// Takes the field's text as the new nickname; empty or too long texts are ignored.
  void ChangeName();
  void OnNameChangerInputFieldUpdate(const std::string& nicknameValue);
  /// A nickname of 1 to 13 characters.
  [[nodiscard]] static bool IsValidNickname(const std::string& nickname);

 protected:
  void Awake() override;
  void Start() override { LoadData(); }

 private:
  void OnCoinChanged(int coin);
  void SendName(const std::string& name);

  KeyValueStore& _store;
  Data_Profile _data;
  bool _loaded = false;
};

}  // namespace Gearvolt
