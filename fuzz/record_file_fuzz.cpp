// Fuzzes the reader of the local score table's record file, and what the game does with a record
// that loads: the table's open and seeding, and the record written back as text.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/store/JsonRecordStore.h"
#include "support/MemoryRecordStore.h"
#include "utils/LocalStorage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > plat::RecordStore::kMaxRecordBytes) return 0;  // the file reader refuses these unread
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    plat::RecordRead record = plat::JsonRecordStore::parse(bytes);
    if (!record.found()) return 0;

    auto records = std::make_shared<plat::MemoryRecordStore>();
    records->records()[LocalStorage::kTableName] = record.value;
    LocalStorage::setRecordStore(records);
    LocalStorage::openScoreBoard();
    for (const auto& [name, value] : records->records()) {
        try {
            (void)value.dump();  // as the file store writes it
        } catch (const nlohmann::json::exception&) {
        }
    }
    LocalStorage::scoreBoard.reset();
    LocalStorage::setRecordStore(nullptr);
    return 0;
}
