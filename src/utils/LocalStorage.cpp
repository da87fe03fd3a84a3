/*
 * Opens the score table on a record store that is created at first need, unless one was handed in.
 * Both the store slot and the table are enrolled with plat::Statics, each in its own way.
 */
#include "utils/LocalStorage.h"

#include "platform/app/Statics.h"
#include "platform/store/JsonRecordStore.h"
#include "utils/SaveFolder.h"

namespace {
std::shared_ptr<plat::RecordStore>& storeSlot() {
    static std::shared_ptr<plat::RecordStore> slot;
    return slot;
}
[[maybe_unused]] const bool kEnrolled = plat::Statics::enrolValue(storeSlot());
// The table has one owner, so it cannot be copied: one opened since the save is closed again.
[[maybe_unused]] const bool kTableEnrolled = plat::Statics::enrol([] {
    // The saved pointer is only compared, never followed; a table that was already open at the
    // save stays open.
    return [saved = LocalStorage::scoreBoard.get()] {
        if (LocalStorage::scoreBoard.get() != saved) LocalStorage::scoreBoard.reset();
    };
});
}  // namespace

void LocalStorage::setRecordStore(std::shared_ptr<plat::RecordStore> store) { storeSlot() = std::move(store); }

std::shared_ptr<plat::RecordStore> LocalStorage::recordStore() {
    // Without a folder the slot stays null, so a later call looks again.
    if (!storeSlot()) {
        const std::string folder = SaveFolder::path();
        if (!folder.empty()) storeSlot() = std::make_shared<plat::JsonRecordStore>(folder);
    }
    return storeSlot();
}

void LocalStorage::openScoreBoard() {
    scoreBoard = std::make_unique<FScoreboard>(recordStore(), kTableName, kRows);
    // Rows already there are kept; only an empty table is seeded.
    if (scoreBoard->total() != 0) return;
    nlohmann::json seed = nlohmann::json::array();
    for (int i = 0; i < kRows; ++i) seed.push_back({{"playerName", "Empty Slot"}, {"score", 0}});
    scoreBoard->scores(seed);
}
