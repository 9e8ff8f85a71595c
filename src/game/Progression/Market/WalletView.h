#pragma once
/// Shows the wallet's balances on the menu's counters, as they change.

#include <string>

#include "game/Progression/Market/UserWalletManager.h"
#include "platform/Ui/Label.h"

namespace Gearvolt {

struct WalletViewDesign {
  Handle<Label> CoinLabel;
  Handle<Label> GemLabel;
};

class WalletView final : public Component, public Designed<WalletViewDesign> {
 public:
  /// A balance with its thousands grouped: 12,480.
  static std::string Amount(int value);

 protected:
  void Awake() override;

 private:
  void OnCoinChanged(int coin);
  void OnGemChanged(int gem);
};

}  // namespace Gearvolt
