/*
 * Checks how the store gathers writes and hands them to its backend in batches. Reads see a write
 * at once, while the backend gets it on a Commit or, once the store follows a world, in the course
 * of a frame. The fake backend records the batches and can refuse them or claim to be read-only,
 * and the fixture counts logged errors, so the tests see both what was sent and how often a
 * failure was reported.
 */
#include "platform/Store/KeyValueStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Core/Log.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

/// Keeps entries in memory, refuses commits while told to, and counts what it was sent.
class FlakyBackend final : public StoreBackend {
 public:
  // A new store therefore starts with 50 coins, which the tests below count on.
  std::vector<std::pair<std::string, StoreValue>> LoadAll() override { return {{"KEY_COIN", std::int64_t{50}}}; }
  bool Commit(bool deleteAllFirst, const std::vector<StoreChange>& changes) override {
    // Recorded before the answer, so refused batches are in the list too.
    Batches.push_back({deleteAllFirst, changes});
    return !Refusing;
  }
  [[nodiscard]] bool Writable() const override { return !ReadOnly; }

  struct Batch {
    bool DeleteAll;
    std::vector<StoreChange> Changes;
  };
  std::vector<Batch> Batches;
  bool Refusing = false;
  bool ReadOnly = false;
};

/// Buys an item in its update: two writes that must land together.
class Purchase final : public Component {
 public:
  explicit Purchase(KeyValueStore& store) : _store(store) {}

 protected:
  void Update() override {
    // 50 - 30 leaves the 20 coins the test reads at the end.
    _store.SetInt("KEY_COIN", _store.GetInt("KEY_COIN") - 30);
    _store.SetString("KEY_DATA_ITEMS", "{\"Weapon_Cannon\":true}");
    _store.Flush();
    // Limits the purchase to one frame, so the second frame has nothing to send.
    SetEnabled(false);
  }

 private:
  KeyValueStore& _store;
};

class StoreTest : public ::testing::Test {
 protected:
  StoreTest() {
    // The comparison adds 1 for an error and 0 for other levels.
    Log::SetSink([this](LogLevel level, std::string_view) { Errors += level == LogLevel::Error; });
  }
  // The sink captures this fixture, so it must not stay installed after the test.
  void TearDown() override { Log::SetSink(nullptr); }

  std::unique_ptr<FlakyBackend> _backend = std::make_unique<FlakyBackend>();
  // Members initialise in the order they are declared. The raw pointer has to be taken before the
  // next line moves the backend into the store, which leaves `_backend` null.
  FlakyBackend* Backend = _backend.get();
  KeyValueStore Store{std::move(_backend)};
  int Errors = 0;
};

TEST_F(StoreTest, EveryWriteOfAFrameCommitsAsOneTransaction) {
  World world;
  Store.Follow(world);
  world.Create("Shop").Add<Purchase>(Store);
  world.Frame(0.02f);
  ASSERT_EQ(Backend->Batches.size(), 1u);
  EXPECT_EQ(Backend->Batches[0].Changes.size(), 2u);
  world.Frame(0.02f);
  EXPECT_EQ(Backend->Batches.size(), 1u);  // nothing new, nothing sent
  EXPECT_EQ(Store.GetInt("KEY_COIN"), 20);
}

TEST_F(StoreTest, ReadsSeePendingWritesAndKeepKindsApart) {
  Store.SetFloat("KEY_DATA_EQUIPMENTS", 1.0f);
  Store.SetString("KEY_DATA_PROFILE", "{}");
  EXPECT_TRUE(Store.HasKey("KEY_COIN"));
  EXPECT_FLOAT_EQ(Store.GetFloat("KEY_DATA_EQUIPMENTS"), 1.0f);
  // A float under this key does not count as an integer, so the fallback is returned.
  EXPECT_EQ(Store.GetInt("KEY_DATA_EQUIPMENTS", -1), -1);
  EXPECT_EQ(Store.GetString("KEY_COIN", "none"), "none");
  Store.DeleteKey("KEY_COIN");
  EXPECT_FALSE(Store.HasKey("KEY_COIN"));
  EXPECT_TRUE(Backend->Batches.empty());
  EXPECT_TRUE(Store.Commit());
  ASSERT_EQ(Backend->Batches.size(), 1u);
  // Two writes and one deletion, as a deleted key travels as a change of its own.
  EXPECT_EQ(Backend->Batches[0].Changes.size(), 3u);
}

TEST_F(StoreTest, DeleteAllAndLaterWritesTravelTogether) {
  Store.SetInt("KEY_GEM", 4);
  Store.DeleteAll();
  Store.SetInt("KEY_COIN", 100);
  EXPECT_FALSE(Store.HasKey("KEY_GEM"));
  Store.Commit();
  ASSERT_EQ(Backend->Batches.size(), 1u);
  EXPECT_TRUE(Backend->Batches[0].DeleteAll);
  // The gem written before DeleteAll is dropped, and just the later coin write goes along with the
  // deletion.
  ASSERT_EQ(Backend->Batches[0].Changes.size(), 1u);
  EXPECT_EQ(Backend->Batches[0].Changes[0].Key, "KEY_COIN");
}

TEST_F(StoreTest, AFailedCommitIsReportedLoggedOnceAndRetriedWhole) {
  Backend->Refusing = true;
  Store.SetInt("KEY_COIN", 10);
  EXPECT_FALSE(Store.Commit());
  EXPECT_FALSE(Store.SetInt("KEY_GEM", 2));  // the store says it cannot save
  EXPECT_FALSE(Store.Flush());
  // The second failure in a row is returned to the caller but not logged again.
  EXPECT_FALSE(Store.Commit());
  EXPECT_EQ(Errors, 2);  // one for the failed commit, one for the refused writes
  Backend->Refusing = false;
  EXPECT_TRUE(Store.Commit());
  // The batch holds the coins and also the gems, whose SetInt returned false: the value was kept
  // and goes out with the retry.
  EXPECT_EQ(Backend->Batches.back().Changes.size(), 2u);
  EXPECT_TRUE(Store.SetInt("KEY_GEM", 3));
  EXPECT_FALSE(Store.HasPendingChanges() && !Store.Commit());
}

TEST_F(StoreTest, AReadOnlyStoreNeverReportsSuccess) {
  Backend->ReadOnly = true;
  EXPECT_FALSE(Store.SetString("KEY_DATA", "{}"));
  EXPECT_EQ(Store.GetString("KEY_DATA"), "{}");  // still seen for the rest of the run
  EXPECT_FALSE(Store.DeleteKey("KEY_COIN"));
  EXPECT_FALSE(Store.DeleteAll());
  EXPECT_FALSE(Store.Flush());
  // Four refused calls, one log entry.
  EXPECT_EQ(Errors, 1);
}

}  // namespace
}  // namespace Gearvolt
