/*
 * Keeps records in a map and can report a planted record as corrupt.
 */
#include "support/MemoryRecordStore.h"

namespace plat {

RecordRead MemoryRecordStore::load(const std::string& name) {
    RecordRead result;
    // Erasing the mark makes the failure one-shot: the next load of the name reads the map, where
    // a save made in the meantime is then found.
    if (corrupt_.erase(name) > 0) {
        ++aside_;
        result.status = RecordStatus::Corrupt;
        result.error = "does not parse";
        return result;
    }
    auto it = records_.find(name);
    if (it != records_.end()) {
        result.status = RecordStatus::Found;
        result.value = it->second;
    }
    return result;
}

bool MemoryRecordStore::save(const std::string& name, const nlohmann::json& value) {
    if (failWrites_ || !validName(name)) return false;
    records_[name] = value;
    ++writes_;
    return true;
}

bool MemoryRecordStore::setAside(const std::string& name) {
    if (records_.erase(name) == 0) return false;
    ++aside_;
    return true;
}

}  // namespace plat
