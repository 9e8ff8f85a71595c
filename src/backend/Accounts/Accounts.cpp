/*
 * Keeps accounts as two kinds of store entries: the hash of a secret leads to a player id, and the
 * id leads to a name. SignIn finds or makes both and opens a session, which Authorise checks for
 * later requests. Sessions live in memory, so a restart signs everyone out but loses no account.
 */
#include "backend/Accounts/Accounts.h"

#include <fmt/format.h>

#include "backend/Accounts/Sha256.h"

namespace Gearvolt {
namespace {

std::string SecretKey(std::string_view secret) { return "account.secret." + Sha256::Hex(secret); }
std::string NameKey(std::string_view playerId) { return fmt::format("account.name.{}", playerId); }

/// `name` without a "#" and four digits, or a lone "#", at its end.
std::string_view BareName(std::string_view name) {
  // Strips the suffix that Rename adds: "Ann#0042" and "Ann#" both give "Ann", while "Ann#42"
  // stays whole.
  if (!name.empty() && name.back() == '#') return name.substr(0, name.size() - 1);
  if (name.size() < 5 || name[name.size() - 5] != '#') return name;
  for (std::size_t i = name.size() - 4; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return name;
  }
  return name.substr(0, name.size() - 5);
}

}  // namespace

Accounts::Accounts(KeyValueStore& store, Random random) : _store(store), _random(random) {}

Outcome<Session> Accounts::SignIn(std::string_view secret) {
  if (secret.size() < MinimumSecretLength) return Outcome<Session>::Failure("the device secret is too short");
  const std::string key = SecretKey(secret);
  std::string playerId = _store.GetString(key);
  if (playerId.empty()) {
    playerId = NewPlayerId();
    _store.SetString(key, playerId);
    // The empty name marks the account as existing: Find and NewPlayerId test for this key, not
    // for its value.
    _store.SetString(NameKey(playerId), "");
  }
  Session session{RandomHex(32), Find(playerId)};
  // Earlier tokens of the same player stay valid.
  _sessions[session.Token] = playerId;
  return Outcome<Session>::Success(std::move(session));
}

Outcome<Nothing> Accounts::Authorise(const Credentials& credentials) const {
  const auto found = _sessions.find(credentials.Token);
  if (found == _sessions.end()) return Outcome<Nothing>::Failure("not signed in");
  if (found->second != credentials.PlayerId) return Outcome<Nothing>::Failure("signed in as another player");
  return Outcome<Nothing>::Success();
}

Outcome<std::string> Accounts::Rename(const Credentials& credentials, std::string_view name) {
  if (auto allowed = Authorise(credentials); !allowed) return Outcome<std::string>::Failure(allowed.Error());
  const std::string_view bare = BareName(name);
  if (bare.empty()) return Outcome<std::string>::Failure("a name cannot be empty");
  // The limit counts bytes without the suffix, so a stored name can reach 37.
  if (bare.size() > MaximumNameLength) return Outcome<std::string>::Failure("the name is too long");
  // Padding keeps the suffix at four digits, which BareName relies on: 7 becomes "#0007".
  std::string stored = fmt::format("{}#{:04}", bare, _random.Range(0, 10000));
  _store.SetString(NameKey(credentials.PlayerId), stored);
  return Outcome<std::string>::Success(std::move(stored));
}

PlayerAccount Accounts::Find(std::string_view playerId) const {
  if (!_store.HasKey(NameKey(playerId))) return {};
  return {std::string(playerId), _store.GetString(NameKey(playerId))};
}

std::string Accounts::NewPlayerId() {
  std::string id;
  do {
    // Draws again while the id is taken.
    id = RandomHex(16);
  } while (_store.HasKey(NameKey(id)));
  return id;
}

std::string Accounts::RandomHex(int digits) {
  std::string hex;
  while (static_cast<int>(hex.size()) < digits) hex += fmt::format("{:016x}", _random.NextBits());
  // Each draw adds 16 digits, and any surplus is cut off here.
  hex.resize(static_cast<std::size_t>(digits));
  return hex;
}

}  // namespace Gearvolt
