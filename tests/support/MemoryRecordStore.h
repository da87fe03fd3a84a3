// A record store held in memory, for tests: records can be planted corrupt and writes failed.
#pragma once
#include <map>
#include <string>

#include "platform/store/RecordStore.h"

namespace plat {

class MemoryRecordStore : public RecordStore {
public:
    RecordRead load(const std::string& name) override;
    bool save(const std::string& name, const nlohmann::json& value) override;
    bool setAside(const std::string& name) override;

    // The next load of `name` finds a file that does not parse.
    void plantCorrupt(const std::string& name) {
        corrupt_[name] = true;
        records_.erase(name);
    }
    void failWrites(bool fail) { failWrites_ = fail; }

    std::map<std::string, nlohmann::json>& records() { return records_; }
    int writeCount() const { return writes_; }
    int asideCount() const { return aside_; }

private:
    std::map<std::string, nlohmann::json> records_;
    std::map<std::string, bool> corrupt_;
    bool failWrites_ = false;
    int writes_ = 0;
    int aside_ = 0;
};

}  // namespace plat
