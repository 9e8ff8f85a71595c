#pragma once
/// The game-services sign-in: an anonymous player per device, with an id and a display name.

#include <boost/describe/class.hpp>

#include <string>

#include "platform/Core/Event.h"
#include "platform/Core/Pending.h"

namespace Gearvolt {

/// Who is signed in, as the services know them.
struct PlayerAccount {
  std::string PlayerId;
  /// With its "#" and four digits once renamed; empty for a player never named.
  std::string PlayerName;
};
BOOST_DESCRIBE_STRUCT(PlayerAccount, (), (PlayerId, PlayerName))

class Authentication {
 public:
  virtual ~Authentication() = default;

  /// Brings the services up; every other call waits for it.
  virtual Pending<> Initialize() = 0;
  /// The same player for the same device every time; raises SignedIn on success.
  virtual Pending<PlayerAccount> SignInAnonymously() = 0;
  /// Stores `name` with "#" and four digits and answers the stored name.
  virtual Pending<std::string> UpdatePlayerName(std::string name) = 0;

  [[nodiscard]] virtual bool IsSignedIn() const = 0;
  /// Empty until signed in.
  [[nodiscard]] virtual const PlayerAccount& Player() const = 0;

  Event<const PlayerAccount&> SignedIn;
};

}  // namespace Gearvolt
