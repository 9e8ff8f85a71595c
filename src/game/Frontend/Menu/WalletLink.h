#pragma once
/// The wallet as the menu sees it: balances to show, the coin setter, and the change events.
/// The economy's wallet fills it; a part left empty is simply not shown or not used.

#include <functional>

#include "platform/Core/Event.h"

namespace Gearvolt {

struct WalletLink {
  std::function<int()> Coin{};
  std::function<int()> Gem{};
  /// Saves and announces the new balance, as every change of coins must.
  std::function<void(int)> SetCoin{};
  Event<int>* CoinChanged = nullptr;
  Event<int>* GemChanged = nullptr;
};

}  // namespace Gearvolt
