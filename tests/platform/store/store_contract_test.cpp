// The in-memory stores other tests use behave like the stores on disk.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/store/EncryptedFileStore.h"
#include "platform/store/JsonRecordStore.h"
#include "support/MemoryRecordStore.h"
#include "support/MemorySecureStore.h"
#include "support/TempDir.h"

namespace {

using plat::StoreStatus;

// The same steps run against both stores through the SecureStore interface, so an expectation that
// fails under one name shows where the two differ. Failures that are planted on request come after
// the loop, on the memory store alone.
TEST(StoreContract, SecureStoresAgree) {
    testsupport::TempDir dir;
    std::vector<std::pair<const char*, std::shared_ptr<plat::SecureStore>>> stores = {
        {"file", std::make_shared<plat::EncryptedFileStore>(dir.file("secure"), "contract")},
        {"memory", std::make_shared<plat::MemorySecureStore>()},
    };
    for (auto& [name, store] : stores) {
        SCOPED_TRACE(name);
        EXPECT_EQ(store->read("a").status, StoreStatus::NotFound);
        ASSERT_TRUE(store->commit({{"a", "1"}, {"b", "2"}}));
        ASSERT_TRUE(store->commit({{"b", "3"}, {"c", ""}}));  // merges: "a" stays
        EXPECT_EQ(store->read("a").value, "1");
        EXPECT_EQ(store->read("b").value, "3");
        // An empty value is still an entry: only the status tells a stored "" from a missing key.
        EXPECT_EQ(store->read("c").status, StoreStatus::Found);
        EXPECT_TRUE(store->remove("a"));
        EXPECT_EQ(store->read("a").status, StoreStatus::NotFound);
        const auto all = store->readEntries();
        EXPECT_EQ(all.status, StoreStatus::Found);
        // The whole map is compared, so a leftover "a" or a dropped "c" fails here just as a wrong
        // value does.
        EXPECT_EQ(all.entries, (std::map<std::string, std::string>{{"b", "3"}, {"c", ""}}));
        // One byte over the limit is refused, and the read after it checks that nothing was
        // stored.
        EXPECT_FALSE(store->commit({{"big", std::string(plat::SecureStore::kMaxValueBytes + 1, 'x')}}));
        EXPECT_EQ(store->read("big").status, StoreStatus::NotFound);
    }
    // A read error empties both (the bad contents are kept aside), and the next commit reads back.
    auto memory = std::static_pointer_cast<plat::MemorySecureStore>(stores[1].second);
    // The single planted failure is used up by the first read, so the second one shows the emptied
    // store.
    memory->failReads(1);
    EXPECT_EQ(memory->read("b").status, StoreStatus::Error);
    EXPECT_EQ(memory->read("b").status, StoreStatus::NotFound);
    EXPECT_EQ(memory->asideCopies(), 1);
    // A read that fails for a passing reason keeps everything.
    ASSERT_TRUE(memory->commit({{"b", "5"}}));
    // Two failures for the two calls that follow, read and readEntries; the third call gets
    // through and finds "5" again.
    memory->failReads(2, StoreStatus::Unavailable);
    EXPECT_EQ(memory->read("b").status, StoreStatus::Unavailable);
    EXPECT_EQ(memory->readEntries().status, StoreStatus::Unavailable);
    EXPECT_EQ(memory->read("b").value, "5");
    EXPECT_EQ(memory->asideCopies(), 1);
    // With "b" gone first, NotFound after the refused commit means that "4" was not stored.
    ASSERT_TRUE(memory->remove("b"));
    memory->failCommits(true);
    EXPECT_FALSE(memory->commit({{"b", "4"}}));
    EXPECT_EQ(memory->read("b").status, StoreStatus::NotFound);
}

TEST(StoreContract, RecordStoresAgree) {
    testsupport::TempDir dir;
    auto file = std::make_shared<plat::JsonRecordStore>(dir.file("records"));
    auto memory = std::make_shared<plat::MemoryRecordStore>();
    const nlohmann::json record = {{"localScoreboard", {{{"playerName", "Empty Slot"}, {"score", 0}}}}};
    // The casts give both elements the one type a braced list needs, while `memory` keeps its own
    // type for plantCorrupt below.
    for (const auto& store : {std::shared_ptr<plat::RecordStore>(file), std::shared_ptr<plat::RecordStore>(memory)}) {
        EXPECT_EQ(store->load("LisselleScore").status, plat::RecordStatus::NotFound);
        // The result tells whether there was a record to move: false before the save, true after
        // it.
        EXPECT_FALSE(store->setAside("LisselleScore"));
        ASSERT_TRUE(store->save("LisselleScore", record));
        EXPECT_EQ(store->load("LisselleScore").value, record);
        EXPECT_FALSE(store->save("../x", record));
        EXPECT_TRUE(store->setAside("LisselleScore"));
        EXPECT_EQ(store->load("LisselleScore").status, plat::RecordStatus::NotFound);
    }
    memory->plantCorrupt("LisselleScore");
    EXPECT_EQ(memory->load("LisselleScore").status, plat::RecordStatus::Corrupt);
    EXPECT_EQ(memory->load("LisselleScore").status, plat::RecordStatus::NotFound);
}

}  // namespace
