/*
 * Checks the SQLite store against real files in a temporary folder. Most tests write through one
 * store, let it go out of scope and open a second on the same folder, so that what they read must
 * have come from disk. Others prepare a damaged file or an unusable folder first and look at how
 * the backend copes. Log lines are gathered on the way, so a test can also tell whether a problem
 * was reported.
 */
#include "devices/Store/SqliteStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/Core/Log.h"

namespace Gearvolt {
namespace {

namespace fs = std::filesystem;

/// A data folder of its own for each test.
class SqliteStoreTest : public ::testing::Test {
 protected:
  SqliteStoreTest() {
    // Process id and test name keep parallel runs and other tests out of this folder; clearing it
    // first removes what an aborted run with the same id left behind.
    Folder = fs::temp_directory_path() / ("gearvolt-saves-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(Folder);
    Log::SetSink([this](LogLevel, std::string_view line) { Lines.emplace_back(line); });
  }
  void TearDown() override {
    // The sink captures `this`, so it must be gone before the fixture and its `Lines` are
    // destroyed.
    Log::SetSink(nullptr);
    fs::remove_all(Folder);
  }

  /// One column of the first row of `sql`, read straight from the file.
  std::string Query(const char* sql) const {
    sqlite3* db = nullptr;
    sqlite3_open_v2((Folder / "saves.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    std::string value = "(none)";
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
      // The text belongs to the statement and is copied here, before it is finalized. The column
      // must not be NULL; a failed query or an empty result leaves "(none)".
      value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
  }

  fs::path Folder;
  std::vector<std::string> Lines;
};

TEST_F(SqliteStoreTest, EntriesOutliveTheProgramInWalMode) {
  {
    auto store = SqliteStoreBackend::OpenStore(Folder);
    EXPECT_TRUE(store->SetInt("KEY_COIN", 250));
    store->SetFloat("KEY_DATA_EQUIPMENTS", 1.0f);
    store->SetString("KEY_DATA", R"({"UpperBody":0})");
    store->SetString("KEY_GONE", "x");
    EXPECT_TRUE(store->Commit());
    // Deleted after the commit and not committed again, so the removal must have reached the file
    // by the time the store is destroyed.
    store->DeleteKey("KEY_GONE");
  }
  // WAL mode is recorded in the database file, so even this separate read-only connection sees it.
  EXPECT_EQ(Query("PRAGMA journal_mode"), "wal");
  EXPECT_EQ(Query("SELECT value FROM entries WHERE key = 'KEY_COIN'"), "250");
  auto store = SqliteStoreBackend::OpenStore(Folder);
  EXPECT_EQ(store->GetInt("KEY_COIN"), 250);
  EXPECT_FLOAT_EQ(store->GetFloat("KEY_DATA_EQUIPMENTS"), 1.0f);
  EXPECT_EQ(store->GetString("KEY_DATA"), R"({"UpperBody":0})");
  EXPECT_FALSE(store->HasKey("KEY_GONE"));
  EXPECT_TRUE(Lines.empty());
}

TEST_F(SqliteStoreTest, DeleteAllEmptiesTheFile) {
  {
    auto store = SqliteStoreBackend::OpenStore(Folder);
    store->SetInt("KEY_COIN", 1);
    store->Commit();
    store->DeleteAll();
    // Written after `DeleteAll`, so it must survive while the older, already committed coin does
    // not.
    store->SetInt("KEY_GEM", 2);
  }
  auto store = SqliteStoreBackend::OpenStore(Folder);
  EXPECT_FALSE(store->HasKey("KEY_COIN"));
  EXPECT_EQ(store->GetInt("KEY_GEM"), 2);
}

TEST_F(SqliteStoreTest, ADamagedFileIsSetAsideAndAFreshOneBegun) {
  fs::create_directories(Folder);
  // A repeated byte lacks the header that SQLite expects at the start of a database file.
  const std::string garbage(4096, '\x5a');
  std::ofstream(Folder / "saves.db", std::ios::binary) << garbage;

  SqliteStoreBackend backend(Folder);
  EXPECT_EQ(backend.SetAside(), Folder / "saves.db.damaged-1");
  std::ifstream kept(backend.SetAside(), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), garbage);
  EXPECT_TRUE(backend.Writable());
  EXPECT_TRUE(backend.LoadAll().empty());
  EXPECT_TRUE(backend.Commit(false, {{"KEY_COIN", StoreValue(std::int64_t{5})}}));
  // Asserted, since the next line would read past the end of an empty list.
  ASSERT_EQ(Lines.size(), 1u);
  EXPECT_NE(Lines[0].find("saves.db.damaged-1"), std::string::npos);
}

TEST_F(SqliteStoreTest, AFolderThatCannotHoldSavesReportsEveryWriteAsFailed) {
  fs::create_directories(Folder.parent_path());
  // With a plain file in its place the folder cannot be created, so nothing can be saved there.
  // The store still opens and serves values from memory.
  std::ofstream(Folder) << "a file where the folder should be";
  auto store = SqliteStoreBackend::OpenStore(Folder);
  EXPECT_FALSE(store->SetInt("KEY_COIN", 1));
  EXPECT_FALSE(store->Commit());
  EXPECT_EQ(store->GetInt("KEY_COIN"), 1);  // kept for this run
  EXPECT_FALSE(Lines.empty());
}

}  // namespace
}  // namespace Gearvolt
