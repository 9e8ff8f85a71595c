/*
 * Shows a coroutine on a scene object awaiting the embedded services while the world runs frames.
 * Chain initialises, signs in and sets a name, and asks for each step only after the one before
 * has been answered. The tests cover a full run, a failure at the first call, and an owner or
 * services that disappear while an answer is due.
 */
#include <gtest/gtest.h>

#include "ConfigFixture.h"
#include "backend/Embedded/EmbeddedServices.h"
#include "platform/Scene/RoutineRunner.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

/// A start-up chain in small: each step awaits the one before and the chain stops at a failure.
class Chain final : public Component {
 public:
  explicit Chain(EmbeddedServices& services) : _services(services) {}
  int Steps = 0;
  bool Stopped = false;
  bool Finished = false;

  Routine Run(bool initialise) {
    if (initialise) {
      // Awaited directly and counted by hand, unlike the later calls, which Step counts. A full
      // run therefore ends with three steps.
      const Outcome<> up = co_await _services.SignIn().Initialize();
      if (!up) co_return;
      ++Steps;
    }
    const Outcome<PlayerAccount> player = co_await Step(_services.SignIn().SignInAnonymously());
    if (!player) co_return;
    const Outcome<std::string> name = co_await Step(_services.SignIn().UpdatePlayerName("user"));
    if (!name) co_return;
    Finished = true;
  }

 private:
  template <class T>
  Pending<T> Step(Pending<T> pending) {
    // The callback captures `this`, so it is bound to the component by the first argument; once
    // the component is destroyed it must no longer be called.
    pending.Then(*this, [this](const Outcome<T>& outcome) {
      if (outcome) {
        ++Steps;
      } else {
        Stopped = true;
      }
    });
    // The coroutine awaits the same answer that the callback sees, so one outcome both updates the
    // counters and decides whether Run goes on.
    return pending;
  }
  EmbeddedServices& _services;
};

struct ChainFixture {
  // Folder, Game and Saves come before Services because Open needs all three, and Services is
  // destroyed before them.
  ConfigFixture Folder;
  World Game;
  std::unique_ptr<KeyValueStore> Saves = KeyValueStore::InMemory();
  std::unique_ptr<EmbeddedServices> Services;
  ChainFixture() {
    auto opened = EmbeddedServices::Open({.ConfigDir = Folder.Path()}, *Saves, Game);
    EXPECT_TRUE(opened) << opened.Error();
    Services = std::move(opened.Value());
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Game.Frame(1.0f / 60.0f);
  }
};

TEST(ServiceRoutine, RunsItsStepsInOrderOneFrameApart) {
  ChainFixture fixture;
  Chain& chain = fixture.Game.Create("Boot").Add<Chain>(*fixture.Services);
  chain.StartRoutine(chain.Run(true));
  // The first frame answers Initialize. Sign-in is only requested once that answer has arrived, so
  // it needs a further frame, and the name one after that.
  fixture.Frames(1);
  EXPECT_EQ(chain.Steps, 1) << "one answer a frame, each asked after the last";
  fixture.Frames(10);
  EXPECT_EQ(chain.Steps, 3);
  EXPECT_TRUE(chain.Finished);
}

TEST(ServiceRoutine, AFailedCallStopsTheChainWithoutACrash) {
  ChainFixture fixture;
  Chain& chain = fixture.Game.Create("Boot").Add<Chain>(*fixture.Services);
  chain.StartRoutine(chain.Run(false));  // sign-in before the services are up fails
  fixture.Frames(10);
  EXPECT_TRUE(chain.Stopped);
  EXPECT_EQ(chain.Steps, 0);
  EXPECT_FALSE(chain.Finished);
  EXPECT_FALSE(fixture.Services->SignIn().IsSignedIn());
}

TEST(ServiceRoutine, AnAnswerAfterItsOwnerIsGoneCallsNothing) {
  ChainFixture fixture;
  SceneObject& boot = fixture.Game.Create("Boot");
  Chain& chain = boot.Add<Chain>(*fixture.Services);
  chain.StartRoutine(chain.Run(true));
  // Destroyed before a single frame has run, so no answer has reached the chain and sign-in was
  // never requested; the player id stays empty.
  fixture.Game.Destroy(boot);
  fixture.Frames(10);  // the answers arrive for a routine and callbacks that no longer exist
  EXPECT_TRUE(fixture.Services->SignIn().Player().PlayerId.empty());
  fixture.Services.reset();  // and services that go first leave their callers waiting, not crashing
  fixture.Frames(2);
}

}  // namespace
}  // namespace Gearvolt
