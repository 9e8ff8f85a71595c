/*
 * Copies the wallet's coin and gem balances into two labels, once on Awake and then on each change
 * event.
 */
#include "game/Progression/Market/WalletView.h"

namespace Gearvolt {

std::string WalletView::Amount(int value) {
  // Widened before the sign flips, as the lowest int has no positive counterpart.
  std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
  // Works from the right, so inserted commas don't shift later positions: 1234567 becomes
  // 1234,567, then 1,234,567.
  for (auto at = static_cast<long long>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<std::size_t>(at), ",");
  }
  return value < 0 ? "-" + digits : digits;
}

void WalletView::Awake() {
  Listen(UserWalletManager::OnUserCoinChanged, &WalletView::OnCoinChanged);
  Listen(UserWalletManager::OnUserGemChanged, &WalletView::OnGemChanged);
  const bool known = UserWalletManager::HasInstance();
  OnCoinChanged(known ? UserWalletManager::Instance->Coin() : 0);
  OnGemChanged(known ? UserWalletManager::Instance->Gem() : 0);
}

void WalletView::OnCoinChanged(int coin) {
  if (CoinLabel) CoinLabel->Text = Amount(coin);
}

void WalletView::OnGemChanged(int gem) {
  if (GemLabel) GemLabel->Text = Amount(gem);
}

}  // namespace Gearvolt
