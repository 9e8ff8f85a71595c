/*
 * Runs a server and its clients over an in-memory network and checks that scene objects match up
 * between them. SceneHook stands in for scene loading: it builds a door under a fresh scene id and
 * hands that id to the manager's callback. The first test defers the client's load to show what
 * the server holds back meanwhile. The second loads at once, for clients that join after the
 * server opened a scene. Peers get their loader before they start, and Pump then advances them.
 */
#include <gtest/gtest.h>

#include "NetFixture.h"

namespace Gearvolt {
namespace {

/// Loads a scene by building a placed object in a new scene id, now or when told to.
struct SceneHook {
  explicit SceneHook(World& scene, bool defer = false) : Scene(scene), Defer(defer) {}
  World& Scene;
  bool Defer;
  // Holds one deferred load; a second load before this one is run would replace it.
  std::function<void()> Pending;
  int NextScene = 10;

  // The returned function keeps a pointer to this hook, so the hook must stay where it is for as
  // long as the loader can be called.
  AdditiveSceneHook Loader() {
    return [this](const std::string& name, std::function<void(int)> loaded) {
      auto finish = [this, name, loaded] {
        // Ids count up from 10 in each hook, so the first scene is 10 and the next 11.
        const int id = NextScene++;
        const int active = Scene.ActiveScene();
        // The door has to be created while the new scene is active to belong to it. The old scene
        // is made active again before the callback runs, so later objects do not land in the new
        // one.
        Scene.SetActiveScene(id);
        SceneObject& door = Scene.Create(name + "Door");
        door.Add<NetworkObject>();
        door.Add<Probe>();
        Scene.SetActiveScene(active);
        loaded(id);
      };
      if (Defer) {
        Pending = finish;
      } else {
        finish();
      }
    };
  }
};

/// An object placed in the main scene of every peer before the session starts.
void PlaceGate(World& world) {
  SceneObject& gate = world.Create("Gate");
  gate.Add<NetworkObject>();
  gate.Add<Probe>();
}

TEST(NetworkSceneSync, PlacedObjectsAreMatchedAndAScenesObjectsWaitForItsLoad) {
  MemoryNetwork network;
  MemoryPeer server(network);
  PlaceGate(server.Scene);
  SceneHook serverHook(server.Scene);
  server.Manager.SetSceneLoader(serverHook.Loader());
  ASSERT_TRUE(server.Manager.StartServer());

  MemoryPeer client(network, server.Manager.ListenPort());
  PlaceGate(client.Scene);
  SceneHook clientHook(client.Scene, true);
  client.Manager.SetSceneLoader(clientHook.Loader());
  client.Manager.StartClient();
  Pump(3, server, client);

  NetworkObject* gate = &Placed(client.Scene, "Gate");
  EXPECT_TRUE(gate->IsSpawned());
  EXPECT_EQ(gate->Id(), Placed(server.Scene, "Gate").Id());
  EXPECT_EQ(client.Scene.FindAll<NetworkObject>().size(), 1u) << "matched, not copied";

  int everywhere = 0;
  server.Manager.LoadScene("Arena", [&] { ++everywhere; });
  NetworkObject& turret = server.Manager.Instantiate("Probe");
  // The move comes before the spawn, so the turret is already part of Arena when the server
  // decides whether the client may see it.
  server.Scene.MoveToScene(turret.Object(), Placed(server.Scene, "ArenaDoor").Object().SceneId());
  turret.Spawn(1);
  Pump(3, server, client);
  EXPECT_EQ(everywhere, 0) << "the client has not loaded the scene yet";
  ASSERT_TRUE(clientHook.Pending);
  // The one object is the gate; Arena's door and the turret are both held back.
  EXPECT_EQ(client.Manager.SpawnedObjects().size(), 1u) << "nothing of the scene arrives before it is loaded";

  clientHook.Pending();
  Pump(3, server, client);
  EXPECT_EQ(everywhere, 1);
  NetworkObject* door = &Placed(client.Scene, "ArenaDoor");
  EXPECT_TRUE(door->IsSpawned());
  EXPECT_EQ(door->Id(), Placed(server.Scene, "ArenaDoor").Id());
  NetworkObject* copy = client.Manager.FindObject(turret.Id());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Object().SceneId(), door->Object().SceneId()) << "spawned into the client's copy of the scene";
}

TEST(NetworkSceneSync, ALateJoinerLoadsTheScenesAlreadyOpen) {
  MemoryNetwork network;
  MemoryPeer server(network);
  SceneHook serverHook(server.Scene);
  server.Manager.SetSceneLoader(serverHook.Loader());
  ASSERT_TRUE(server.Manager.StartServer());
  int everywhere = 0;
  server.Manager.LoadScene("Island", [&] { ++everywhere; });
  EXPECT_EQ(everywhere, 1) << "no client to wait for";

  MemoryPeer client(network, server.Manager.ListenPort());
  SceneHook clientHook(client.Scene);
  client.Manager.SetSceneLoader(clientHook.Loader());
  client.Manager.StartClient();
  Pump(4, server, client);
  EXPECT_TRUE(Placed(client.Scene, "IslandDoor").IsSpawned());

  // Only the server's record of the scene changes here, which is enough to keep the next joiner's
  // loader from building the door.
  server.Manager.SceneUnloaded("Island");
  MemoryPeer later(network, server.Manager.ListenPort());
  SceneHook laterHook(later.Scene);
  later.Manager.SetSceneLoader(laterHook.Loader());
  later.Manager.StartClient();
  Pump(4, server, later);
  EXPECT_TRUE(later.Manager.IsConnectedClient());
  EXPECT_EQ(later.Scene.Find("IslandDoor"), nullptr) << "a scene gone from the server is not loaded any more";
  // Later joins do not run the completion callback of a finished load again.
  EXPECT_EQ(everywhere, 1);
}

}  // namespace
}  // namespace Gearvolt
