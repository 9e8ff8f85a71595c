#pragma once
/// Anonymous accounts. A device signs in with a random secret of its own; the backend keeps only
/// the secret's hash, so what it stores cannot sign anyone in. A sign-in gives a session token
/// that every later request of that player carries.

#include <boost/describe/class.hpp>

#include <map>
#include <string>
#include <string_view>

#include "platform/Core/Outcome.h"
#include "platform/Core/Random.h"
#include "platform/Services/Authentication.h"
#include "platform/Store/KeyValueStore.h"

namespace Gearvolt {

/// What a request says about who sends it.
struct Credentials {
  std::string PlayerId;
  std::string Token;
};
BOOST_DESCRIBE_STRUCT(Credentials, (), (PlayerId, Token))

struct Session {
  std::string Token;
  PlayerAccount Player;
};
BOOST_DESCRIBE_STRUCT(Session, (), (Token, Player))

class Accounts {
 public:
  static constexpr std::size_t MinimumSecretLength = 16;
  static constexpr std::size_t MaximumNameLength = 32;

  /// Accounts live in `store` under keys of their own; sessions only in memory.
  Accounts(KeyValueStore& store, Random random);

  /// The player of `secret`, made on its first sign-in.
  Outcome<Session> SignIn(std::string_view secret);
  /// Succeeds when `credentials` are a live sign-in of that very player.
  [[nodiscard]] Outcome<Nothing> Authorise(const Credentials& credentials) const;
  /// Stores `name` with "#" and four digits (replacing any such suffix) and answers it.
  Outcome<std::string> Rename(const Credentials& credentials, std::string_view name);
  [[nodiscard]] PlayerAccount Find(std::string_view playerId) const;

 private:
  std::string NewPlayerId();
  std::string RandomHex(int digits);

  KeyValueStore& _store;
  Random _random;
  std::map<std::string, std::string, std::less<>> _sessions;  // token to player id
};

}  // namespace Gearvolt
