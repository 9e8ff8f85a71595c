/*
 * Runs the lobby's invitations and player places between a host and a guest that share one
 * in-memory network inside a single process. Each LobbyPeer has its own world, transport and
 * network manager, and messages move as both worlds are stepped in turn. The host must be started
 * first, since the guest needs its listening port. The tests check that joined names reach both
 * peers, that a second invitation manager gives way, and that a place is filled, owned and emptied
 * correctly.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/Frontend/Lobby/LobbyInviteManager.h"
#include "game/Frontend/Lobby/LobbySlot.h"
#include "game/Frontend/Lobby/LobbyViews.h"
#include "platform/Net/MemoryTransport.h"
#include "platform/Net/NetworkManager.h"
#include "platform/Net/NetworkObject.h"

namespace Gearvolt {
namespace {

/// Signed in from the start, as the lobby finds the player.
class SignedIn final : public Authentication {
 public:
  // The answers below are already resolved, so the lobby never has to wait for a sign-in during a
  // test.
  explicit SignedIn(PlayerAccount account) : _account(std::move(account)) {}
  Pending<> Initialize() override { return Pending<>::Resolved(); }
  Pending<PlayerAccount> SignInAnonymously() override { return Pending<PlayerAccount>::Resolved(_account); }
  Pending<std::string> UpdatePlayerName(std::string name) override { return Pending<std::string>::Resolved(name); }
  [[nodiscard]] bool IsSignedIn() const override { return true; }
  [[nodiscard]] const PlayerAccount& Player() const override { return _account; }

 private:
  PlayerAccount _account;
};

/// One peer with the lobby's invitation manager and one place, both placed in its scene.
struct LobbyPeer {
  // Members are built in the order of their declaration, not of this list. Manager is given Scene
  // and Wire, so it has to stay declared after both.
  LobbyPeer(MemoryNetwork& network, const std::string& id, const std::string& name, std::uint16_t port = 0)
      : Services({id, name}), Wire(network), Manager(Scene, Wire) {
    // In the game each peer is a process of its own; here the peers share the static claim.
    LobbyInviteManager::Instance = {};
    // A host keeps the default port 0 and is asked for its real one through ListenPort; a guest is
    // given that number.
    Manager.SetConnectionData("memory", port);
    SceneObject& invites = Scene.Create("Invites");
    invites.Add<NetworkObject>();
    Panel = &Scene.Create("InvitePanel");
    Invites = &invites.Add<LobbyInviteManager>(LobbyInviteDesign{&Services, {}, {}, Panel});
    // Records name and joined flag of each announcement, so the tests can compare content, order
    // and number.
    Invites->UsernameAnnounced.Add(this, 1,
                                   [this](const std::string& who, bool joined) { Heard.emplace_back(who, joined); });
    SceneObject& place = Scene.Create("Place");
    place.Add<NetworkObject>();
    LobbySlotDesign look;
    look.GameServices = &Services;
    look._playerNameTxt = &Scene.Create("Name").Add<Label>();
    look._localPlayerTxt = &Scene.Create("You").Add<Label>();
    look._characterFilledSlot = &Scene.Create("Filled");
    look._characterEmptySlot = &Scene.Create("Empty");
    look._slotImage = &Scene.Create("Picture").Add<Image>();
    // Three different colours, so a check on the picture can tell which of the looks was applied.
    look._upperPlayerOnlineSprite.Face = Color::Hex(0x3FA9FF);
    look._lowerPlayerOnlineSprite.Face = Color::Hex(0xFF4D5E);
    look._emptySlotSprite.Face = Color::Hex(0x22305A);
    Slot = &place.Add<LobbySlot>(look);
  }
  LobbyPeer(const LobbyPeer&) = delete;
  LobbyPeer& operator=(const LobbyPeer&) = delete;

  /// Outlives the world, whose closing still announces the player's leaving.
  std::vector<std::pair<std::string, bool>> Heard;
  SignedIn Services;
  World Scene;
  MemoryTransport Wire;
  NetworkManager Manager;
  SceneObject* Panel = nullptr;
  LobbyInviteManager* Invites = nullptr;
  LobbySlot* Slot = nullptr;
};

// Steps both peers in each round, because a name sent by one is handled in the other's frame and
// may need an answer back.
void Pump(int frames, LobbyPeer& a, LobbyPeer& b) {
  for (int i = 0; i < frames; ++i) {
    a.Scene.Frame(1.0f / 60.0f);
    b.Scene.Frame(1.0f / 60.0f);
  }
}

TEST(LobbyInvites, AJoiningPlayersNameGoesThroughTheServerToEveryClient) {
  MemoryNetwork network;
  LobbyPeer host(network, "p-host", "Zoe#1111");
  ASSERT_TRUE(host.Manager.StartHost());
  LobbyPeer guest(network, "p-guest", "Bolt#2222", host.Manager.ListenPort());
  ASSERT_TRUE(guest.Manager.StartClient());
  Pump(5, host, guest);
  ASSERT_TRUE(guest.Invites->IsSpawned());

  // Called on the guest alone. Its name must still turn up once in both lists, which takes a trip
  // to the server and back out.
  guest.Invites->OnSomeoneJoinToServer(guest.Manager.LocalClientId());
  Pump(5, host, guest);
  const std::vector<std::pair<std::string, bool>> joined{{"Bolt#2222", true}};
  EXPECT_EQ(host.Heard, joined) << "the host is a client too";
  EXPECT_EQ(guest.Heard, joined);

  // 0 is the host's own client id, so this sends the opposite way and the guest must hear it as
  // its second entry.
  host.Invites->OnSomeoneJoinToServer(0);
  Pump(5, host, guest);
  ASSERT_EQ(guest.Heard.size(), 2u);
  EXPECT_EQ(guest.Heard[1], std::make_pair(std::string("Zoe#1111"), true));
}

TEST(LobbyInvites, ASecondManagerRemovesItselfAndDecliningHidesThePanel) {
  MemoryNetwork network;
  LobbyPeer peer(network, "p", "Zoe#1111");
  SceneObject& copy = peer.Scene.Create("SecondInvites");
  copy.Add<LobbyInviteManager>();
  // The frame lets the copy's removal take effect, after which Find no longer sees the object.
  peer.Scene.Frame(1.0f / 60.0f);
  EXPECT_EQ(LobbyInviteManager::Instance.Get(), peer.Invites);
  EXPECT_EQ(peer.Scene.Find("SecondInvites"), nullptr);

  peer.Invites->DeclineLobbyInvite();
  EXPECT_FALSE(peer.Panel->ActiveSelf());
}

TEST(LobbySlots, APlaceShowsItsOccupantAndIsEmptiedAgain) {
  MemoryNetwork network;
  LobbyPeer host(network, "p-host", "Zoe#1111");
  ASSERT_TRUE(host.Manager.StartHost());
  LobbyPeer guest(network, "p-guest", "Bolt#2222", host.Manager.ListenPort());
  ASSERT_TRUE(guest.Manager.StartClient());
  Pump(5, host, guest);
  LobbySlot& place = *host.Slot;
  // The place can be read as its own design, so the labels and images checked below are the ones
  // it writes to.
  const LobbySlotDesign& look = place;

  struct Case {
    std::string Id, Name;
    std::uint64_t Client;
    bool Local;
    Color Face;
  };
  const Case cases[] = {
      {"p-host", "Zoe", 0, true, look._upperPlayerOnlineSprite.Face},  // the host's own place, even id
      {"p-guest", "Bolt", guest.Manager.LocalClientId(), false, look._lowerPlayerOnlineSprite.Face},
  };
  for (const Case& c : cases) {
    // Whether the occupant is local is judged on the host, so the guest's id must not give the
    // "You" label there.
    place.FillPlayerUI(c.Id, c.Name, c.Client);
    EXPECT_TRUE(place.IsSlotFilled());
    EXPECT_EQ(place.IsLocalPlayer(), c.Local) << c.Id;
    EXPECT_EQ(look._playerNameTxt.Get()->Text, c.Name);
    EXPECT_EQ(look._localPlayerTxt.Get()->Text, c.Local ? "You" : "") << c.Id;
    EXPECT_EQ(look._slotImage.Get()->Look.Face, c.Face) << c.Id;
    // Filling a place also hands over its network object, so showing a name and owning the place
    // go together.
    EXPECT_EQ(place.GetNetworkObject()->OwnerClientId(), c.Client) << "the occupant owns its place";
    // Emptied before the next case, so the guest is placed into a slot that no longer shows the
    // host.
    place.ClearPlayerUI(c.Id);
  }
  EXPECT_FALSE(place.IsSlotFilled());
  EXPECT_TRUE(place.GetPlayerId().empty());
  EXPECT_TRUE(look._playerNameTxt.Get()->Text.empty());
  // After clearing, the picture has to return to the empty look and not keep the guest's colour.
  EXPECT_EQ(look._slotImage.Get()->Look.Face, look._emptySlotSprite.Face);
  EXPECT_TRUE(look._characterEmptySlot.Get()->ActiveSelf());
  EXPECT_FALSE(look._characterFilledSlot.Get()->ActiveSelf());
}

TEST(LobbySlots, TheConnectionStringJoinsAddressAndPort) {
  MatchmakingServerManager manager;
  // The defaults apply until address and port are set. The separator is a colon with a space on
  // each side.
  EXPECT_EQ(manager.ExternalConnectionString(), "0.0.0.0 : 7777");
  manager.ExternalServerIP = "10.0.0.4";
  manager.SetServerPort(9000);
  EXPECT_EQ(manager.ExternalConnectionString(), "10.0.0.4 : 9000");
}

}  // namespace
}  // namespace Gearvolt
