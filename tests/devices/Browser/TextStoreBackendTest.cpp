/*
 * Runs a KeyValueStore over a TextStoreBackend whose slot is a map in memory, so that building a
 * second store on the same Items plays a reload. Values set on a store reach the slot on Commit,
 * as one text under SlotName. A text that cannot be read is copied to DamagedName and the store
 * starts empty. The Items must outlive the stores opened on it, since the slot holds a reference.
 */
#include <gtest/gtest.h>

#include <map>

#include "devices/Browser/TextStoreBackend.h"

namespace Gearvolt {
namespace {

/// Local storage as a map of items that counts writes and can be made to refuse them.
struct Items {
  std::map<std::string, std::string> Stored;
  int Writes = 0;
  bool Refuse = false;
};

class ItemSlot final : public TextSlot {
 public:
  explicit ItemSlot(Items& items) : _items(items) {}
  std::optional<std::string> Read(const std::string& name) override {
    const auto found = _items.Stored.find(name);
    return found == _items.Stored.end() ? std::nullopt : std::optional<std::string>(found->second);
  }
  bool Write(const std::string& name, const std::string& text) override {
    // Returns before the count and the map are touched, so Writes counts successes alone and the
    // earlier text survives a refusal.
    if (_items.Refuse) return false;
    ++_items.Writes;
    _items.Stored[name] = text;
    return true;
  }
  [[nodiscard]] bool Available() const override { return true; }

 private:
  Items& _items;
};

std::unique_ptr<KeyValueStore> Open(Items& items) {
  return std::make_unique<KeyValueStore>(std::make_unique<TextStoreBackend>(std::make_unique<ItemSlot>(items)));
}

TEST(TextStoreBackend, EveryKindOfValueComesBackAsItWasAfterAReload) {
  Items items;
  {
    // This store is gone before the next one opens, so the values checked below can only have come
    // from the slot.
    auto store = Open(items);
    store->SetInt("Coins", 2147483647);
    store->SetFloat("Volume", 2.0f);
    store->SetFloat("Sensitivity", 0.1f);
    // Holds a quote, a line break, UTF-8 characters of two and four bytes, and a backslash
    // followed by the letter t, which must not come back as a tab.
    store->SetString("Name", "Ro\"bo\\t \n\xC3\xA9\xF0\x9F\xA4\x96");
    store->SetString("Empty", "");
    ASSERT_TRUE(store->Commit());
  }
  auto reopened = Open(items);
  EXPECT_EQ(reopened->GetInt("Coins"), 2147483647);
  EXPECT_EQ(reopened->GetFloat("Volume", -1.0f), 2.0f);  // a whole float stays a float
  // The kind is stored along with the value: asking for the float as an int gives the fallback -1,
  // not 2.
  EXPECT_EQ(reopened->GetInt("Volume", -1), -1);
  EXPECT_EQ(reopened->GetFloat("Sensitivity"), 0.1f);
  EXPECT_EQ(reopened->GetString("Name"), "Ro\"bo\\t \n\xC3\xA9\xF0\x9F\xA4\x96");
  EXPECT_TRUE(reopened->HasKey("Empty"));
}

TEST(TextStoreBackend, AFramesChangesAreOneWriteAndARefusedWriteLosesNothing) {
  Items items;
  auto store = Open(items);
  store->SetInt("Coins", 100);
  store->SetInt("Gems", 5);
  // Deleting a key that was never set must neither fail the commit nor cost a write of its own.
  store->DeleteKey("Missing");
  ASSERT_TRUE(store->Commit());
  EXPECT_EQ(items.Writes, 1);
  const std::string saved = items.Stored[TextStoreBackend::SlotName];

  // A purchase while storage is full: nothing of it reaches the slot, and it is kept for later.
  items.Refuse = true;
  store->SetInt("Coins", 40);
  store->SetString("Owned", "Cannon");
  EXPECT_FALSE(store->Commit());
  EXPECT_EQ(items.Stored[TextStoreBackend::SlotName], saved);
  items.Refuse = false;
  // Nothing is set again here, so this commit has to write what the refused one kept, taking
  // Writes from 1 to 2.
  ASSERT_TRUE(store->Commit());
  EXPECT_EQ(items.Writes, 2);
  auto reopened = Open(items);
  EXPECT_EQ(reopened->GetInt("Coins"), 40);
  EXPECT_EQ(reopened->GetString("Owned"), "Cannon");
  EXPECT_EQ(reopened->GetInt("Gems"), 5);
}

TEST(TextStoreBackend, DeletingAllLeavesAnEmptySave) {
  Items items;
  auto store = Open(items);
  store->SetInt("Coins", 100);
  ASSERT_TRUE(store->Commit());
  store->DeleteAll();
  // Set after DeleteAll but in the same commit: the deletion has to take Coins and spare Level.
  store->SetInt("Level", 2);
  ASSERT_TRUE(store->Commit());
  auto reopened = Open(items);
  EXPECT_FALSE(reopened->HasKey("Coins"));
  EXPECT_EQ(reopened->GetInt("Level"), 2);
}

TEST(TextStoreBackend, AnUnreadableSaveIsKeptAsideAndAFreshOneBegun) {
  const char* damaged[] = {
      "not a save",
      R"({"Format":1,"Entries":{"Coins":100)",      // cut short
      R"({"Format":9,"Entries":{"Coins":100}})",    // a format this build does not know
      R"({"Format":1,"Entries":{"Coins":[100]}})",  // not a value a save holds
      R"({"Format":1,"Entries":["Coins"]})",
  };
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    Items items;
    items.Stored[TextStoreBackend::SlotName] = text;
    auto store = Open(items);
    EXPECT_FALSE(store->HasKey("Coins"));
    // Opening alone has put the damaged text aside, before any value is set or committed.
    EXPECT_EQ(items.Stored[TextStoreBackend::DamagedName], text);
    store->SetInt("Coins", 7);
    ASSERT_TRUE(store->Commit());
    EXPECT_EQ(items.Stored[TextStoreBackend::DamagedName], text);  // the fresh save leaves it alone
    EXPECT_EQ(Open(items)->GetInt("Coins"), 7);
  }
}

}  // namespace
}  // namespace Gearvolt
