// The record store on disk: one JSON file per record, "<name>.json", in a folder.
#pragma once
#include <string>

#include "platform/store/RecordStore.h"

namespace plat {

class JsonRecordStore : public RecordStore {
public:
    // With no folder ("") the store holds nothing and keeps nothing (never the current folder's).
    explicit JsonRecordStore(std::string folder);

    RecordRead load(const std::string& name) override;
    bool save(const std::string& name, const nlohmann::json& value) override;
    bool setAside(const std::string& name) override;

    std::string pathOf(const std::string& name) const;

    // The bytes of a record file as a record: Found or Corrupt (with why).
    static RecordRead parse(const std::string& bytes);

private:
    std::string folder_;
};

}  // namespace plat
