/*
 * Exercises the player accounts, the SHA-256 helper, the backend's check of credentials and the
 * bounded event log. The account tests share a fixture that lays Accounts over an in-memory store
 * and keeps a pointer to that store's backend, so a test can act through Accounts and then read
 * what was written. The backend test signs two players in first, because the requests it then
 * sends are built from the ids and tokens of those sessions.
 */
#include "backend/Accounts/Accounts.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "backend/Accounts/Sha256.h"
#include "backend/Backend.h"

namespace Gearvolt {
namespace {

// Both secrets are 32 characters long; sign-in has a lower limit, and the five characters of
// "short" fall under it in the first account test.
const std::string SecretA = "device-a-secret-0123456789abcdef";
const std::string SecretB = "device-b-secret-fedcba9876543210";

/// Accounts over a store whose saved entries the test can read.
struct AccountsFixture {
  // Borrowed from Store, which owns the backend, so it may be used only while Store lives.
  MemoryStoreBackend* Saved = nullptr;
  std::unique_ptr<KeyValueStore> Store;
  // Declared after Store so that it is destroyed first, while the store it was given still exists.
  std::unique_ptr<Accounts> Book;

  explicit AccountsFixture(std::uint64_t seed = 1) {
    auto backend = std::make_unique<MemoryStoreBackend>();
    // The raw pointer has to be taken before the move, which leaves `backend` null.
    Saved = backend.get();
    Store = std::make_unique<KeyValueStore>(std::move(backend));
    Book = std::make_unique<Accounts>(*Store, Random(seed));
  }
  Session SignIn(const std::string& secret) {
    auto session = Book->SignIn(secret);
    // EXPECT and not ASSERT, because ASSERT returns without a value and so does not compile in a
    // function that returns a Session.
    EXPECT_TRUE(session) << session.Error();
    return session.Value();
  }
};

TEST(Sha256, MatchesPublishedDigests) {
  // The lengths matter, since SHA-256 works in 64-byte blocks and appends at least nine bytes of
  // padding and length. The 56-byte text needs 65 bytes and so spills into a second block; the
  // 1000-byte one runs over sixteen.
  const std::pair<std::string, const char*> cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000, 'a'), "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3"},
  };
  for (const auto& [text, digest] : cases) EXPECT_EQ(Sha256::Hex(text), digest) << text.size();
}

TEST(Accounts, OneDeviceIsOnePlayerAndAnotherDeviceAnother) {
  AccountsFixture accounts;
  const Session first = accounts.SignIn(SecretA);
  const Session again = accounts.SignIn(SecretA);
  const Session other = accounts.SignIn(SecretB);
  EXPECT_FALSE(first.Player.PlayerId.empty());
  EXPECT_EQ(again.Player.PlayerId, first.Player.PlayerId);
  EXPECT_NE(other.Player.PlayerId, first.Player.PlayerId);
  // Signing in again keeps the player but issues a new token.
  EXPECT_NE(again.Token, first.Token);
  EXPECT_FALSE(accounts.Book->SignIn("short"));
}

TEST(Accounts, TheStoreKeepsOnlyTheSecretsHashAndSurvivesARestart) {
  AccountsFixture accounts;
  const std::string id = accounts.SignIn(SecretA).Player.PlayerId;
  ASSERT_TRUE(accounts.Store->Commit());
  bool hashed = false;
  // Values that are not strings count as empty text here, so for those entries only the key is
  // searched. The hash is looked for in the keys, because it is there that an account is filed
  // under its device.
  for (const auto& [key, value] : accounts.Saved->Entries()) {
    const std::string text = std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : "";
    EXPECT_EQ(key.find(SecretA), std::string::npos) << key;
    EXPECT_EQ(text.find(SecretA), std::string::npos) << key;
    hashed = hashed || key.find(Sha256::Hex(SecretA)) != std::string::npos;
  }
  EXPECT_TRUE(hashed);
  // The seed differs from the fixture's 1, so an equal id has to come from the store and not from
  // repeating the same draws.
  Accounts restarted(*accounts.Store, Random(99));
  EXPECT_EQ(restarted.SignIn(SecretA).Value().Player.PlayerId, id);
}

TEST(Accounts, RenameGivesTheNameAHashAndFourDigits) {
  AccountsFixture accounts;
  const Session session = accounts.SignIn(SecretA);
  const Credentials self{session.Player.PlayerId, session.Token};
  // A final '#' followed by nothing or by exactly four digits is cut off before new digits are
  // added. "Ace#1234" therefore becomes "Ace" plus fresh digits, while "Ace#12" keeps its two
  // digits and is stored as "Ace#12#" and four more. Only the last such ending goes: "A#b#9999"
  // leaves "A#b".
  const std::pair<const char*, const char*> renames[] = {{"Ace", "Ace"},       {"Ace#1234", "Ace"},
                                                         {"user#", "user"},    {"Ace#0000", "Ace"},
                                                         {"Ace#12", "Ace#12"}, {"A#b#9999", "A#b"}};
  std::set<std::string> seen;
  for (const auto& [name, bare] : renames) {
    const auto stored = accounts.Book->Rename(self, name);
    ASSERT_TRUE(stored) << stored.Error();
    // The bare name enters the pattern unescaped, which works for letters, digits and '#'. A new
    // case with a dot or bracket would have to be escaped.
    EXPECT_TRUE(std::regex_match(stored.Value(), std::regex(std::string(bare) + "#[0-9]{4}"))) << stored.Value();
    EXPECT_EQ(accounts.Book->Find(self.PlayerId).PlayerName, stored.Value());
    seen.insert(stored.Value());
  }
  EXPECT_GT(seen.size(), 3u) << "the digits are drawn, not fixed";
  // The first three names have nothing in front of the '#', and the last is one character over the
  // limit.
  EXPECT_FALSE(accounts.Book->Rename(self, ""));
  EXPECT_FALSE(accounts.Book->Rename(self, "#"));
  EXPECT_FALSE(accounts.Book->Rename(self, "#1234"));
  EXPECT_FALSE(accounts.Book->Rename(self, std::string(Accounts::MaximumNameLength + 1, 'x')));
}

/// Every request but sign-in is refused without the sender's own sign-in.
TEST(Backend, RefusesRequestsWithoutThePlayersOwnSignIn) {
  auto store = KeyValueStore::InMemory();
  NoMatchServers launcher;
  Backend core({}, *store, launcher, Random(5));
  const Session a = core.SignIn(SecretA).Value();
  const Session b = core.SignIn(SecretB).Value();
  const TicketRequest ticket{MatchmakingQueues::Duel, {{a.Player.PlayerId, JsonValue::Object()}}};
  const std::string ticketId = core.CreateTicket({a.Player.PlayerId, a.Token}, ticket, 0.0).Value();

  // Id and token must belong together: a missing token, an invented one, another player's valid
  // one and a valid one without its id are all refused. The ticket id used below is real, so the
  // refusals do not come from an unknown ticket.
  const Credentials refused[] = {
      {a.Player.PlayerId, ""}, {a.Player.PlayerId, "forged"}, {a.Player.PlayerId, b.Token}, {"", a.Token}};
  for (const Credentials& sender : refused) {
    EXPECT_FALSE(core.Rename(sender, "Thief")) << sender.Token;
    EXPECT_FALSE(core.RecordEvent(sender, {"login", {}}, 0.0)) << sender.Token;
    EXPECT_FALSE(core.CreateTicket(sender, ticket, 0.0)) << sender.Token;
    EXPECT_FALSE(core.GetTicketStatus(sender, ticketId, 0.0)) << sender.Token;
  }
  EXPECT_FALSE(core.GetTicketStatus({b.Player.PlayerId, b.Token}, ticketId, 0.0)) << "another player's ticket";
  EXPECT_FALSE(core.CreateTicket({b.Player.PlayerId, b.Token}, ticket, 0.0)) << "a ticket for another player";
  // The refused calls left no trace: no event was logged and the name is still unset.
  EXPECT_TRUE(core.Log().Events().empty());
  EXPECT_EQ(core.Players().Find(a.Player.PlayerId).PlayerName, "");

  EXPECT_TRUE(core.RecordEvent({a.Player.PlayerId, a.Token}, {"login", {}}, 1.0));
  ASSERT_EQ(core.Log().Events().size(), 1u);
  EXPECT_EQ(core.Log().Events().front().PlayerId, a.Player.PlayerId);
}

TEST(EventLog, KeepsTheNewestEntriesWithinItsCapacity) {
  // With room for three, adding "0" to "4" drops "0" and "1"; the front is the oldest entry kept.
  EventLog log(3);
  for (int i = 0; i < 5; ++i) log.Add(LoggedEvent{"p", {std::to_string(i), {}}, 0.0});
  ASSERT_EQ(log.Events().size(), 3u);
  EXPECT_EQ(log.Events().front().Event.Name, "2");
  EXPECT_EQ(log.Events().back().Event.Name, "4");
}

}  // namespace
}  // namespace Gearvolt
