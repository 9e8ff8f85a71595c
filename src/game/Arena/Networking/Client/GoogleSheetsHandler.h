#pragma once
/// One row of the search form for every match search: who searched, and for which mode.

#include <functional>
#include <string>

#include "game/Data/Enums.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/Singleton.h"
#include "platform/Services/WebRequests.h"

namespace Gearvolt {

struct GoogleSheetsData {
  std::string UserID;
  int Depo = 0;
  int Duello = 0;
  int Hurdalik = 0;

  static GoogleSheetsData For(std::string userId, GameMode mode);
  /// The form's fields, in the form's order.
  [[nodiscard]] FormFields Fields() const;
};

struct GoogleSheetsDesign {
  WebRequests* Web = nullptr;
  /// The form's response address; empty posts nothing.
  std::string BASE_URL;
  /// The signed-in player's name.
  std::function<std::string()> PlayerName;
};

class GoogleSheetsHandler final : public Component,
                                  public Designed<GoogleSheetsDesign>,
                                  public Singleton<GoogleSheetsHandler> {
 public:
  void SendData(GameMode mode);

 protected:
  void Awake() override;

 private:
  Routine Post(GoogleSheetsData row);
};

}  // namespace Gearvolt
