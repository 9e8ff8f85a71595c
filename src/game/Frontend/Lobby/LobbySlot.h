#pragma once
/// One place of the pre-match lobby: empty, or showing its occupant's name and ready state. A
/// player's own place says "You" and carries the ready toggle.

#include <cstdint>
#include <string>

#include "platform/Net/NetworkBehaviour.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Services/Authentication.h"
#include "platform/Ui/Image.h"
#include "platform/Ui/Label.h"
#include "platform/Ui/Slider.h"

namespace Gearvolt {

struct LobbySlotDesign {
  /// Whose place is whose: the signed-in player's id marks the local place.
  const Authentication* GameServices = nullptr;
  Handle<Label> _playerNameTxt{}, _localPlayerTxt{};
  /// The two looks of the place.
  Handle<SceneObject> _characterFilledSlot{}, _characterEmptySlot{};
  Handle<Image> _slotImage{};
  /// Even client ids take the upper look, odd ones the lower.
  Plate _upperPlayerOnlineSprite{}, _lowerPlayerOnlineSprite{}, _emptySlotSprite{};
  Handle<Image> _readyStateImage{};
  Plate _readySprite{}, _unreadySprite{};
  Handle<Toggle> _readyToggle{};
  Handle<Image> _readyToggleImage{};
  Plate _readyButtonSprite{}, _unreadyButtonSprite{};
};

class LobbySlot final : public NetworkBehaviour, public Designed<LobbySlotDesign> {
 public:
  void FillPlayerUI(const std::string& playerId, const std::string& playerName, std::uint64_t clientId);
  void ClearPlayerUI(const std::string& playerId);
  /// The occupant's ready state changed: the indicator, and the local player's toggle.
  void OnReadyStateChanged(bool previous, bool isReady);

  [[nodiscard]] const std::string& GetPlayerId() const { return _playerId; }
  [[nodiscard]] bool IsSlotFilled() const { return _isSlotFilled; }
  [[nodiscard]] bool IsLocalPlayer() const { return _isLocalPlayer; }
  [[nodiscard]] std::uint64_t OccupantClientId() const { return _ownerClientId; }

 protected:
  void Awake() override;

 private:
  void OnClientStarted(ClientId client);
  void SetImage(const Handle<Image>& image, const Plate& look);
  void SetText(const Handle<Label>& label, const std::string& text);

  std::string _playerId;
  bool _isSlotFilled = false;
  bool _isLocalPlayer = false;
  std::uint64_t _ownerClientId = 0;
};

}  // namespace Gearvolt
