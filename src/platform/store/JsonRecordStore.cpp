/*
 * Keeps each record as one JSON text in its own file and leaves the disk work to AtomicFile. load,
 * save and setAside each check the name before a path is built from it, while pathOf itself checks
 * nothing. JSON errors are turned into a status or a false return instead of reaching the caller
 * as exceptions.
 */
#include "platform/store/JsonRecordStore.h"

#include "platform/app/Trace.h"
#include "platform/store/AtomicFile.h"

namespace plat {

JsonRecordStore::JsonRecordStore(std::string folder) : folder_(std::move(folder)) {}

std::string JsonRecordStore::pathOf(const std::string& name) const {
    return AtomicFile::join(folder_, name + ".json");
}

RecordRead JsonRecordStore::load(const std::string& name) {
    RecordRead result;
    // A bad name is reported as Corrupt too, but here no file is touched or moved aside.
    if (!validName(name)) {
        result.status = RecordStatus::Corrupt;
        result.error = "bad record name";
        return result;
    }
    const std::string path = pathOf(name);
    auto file = AtomicFile::read(path, kMaxRecordBytes);
    if (file.status == AtomicFile::ReadStatus::Missing) return result;
    if (file.status == AtomicFile::ReadStatus::Ok) {
        // With exceptions off, text that does not parse gives a discarded value. A stored JSON
        // null is not discarded and counts as Found, so callers must go by the status and not by
        // the value.
        result.value = nlohmann::json::parse(file.bytes, nullptr, false);
        if (!result.value.is_discarded()) {
            result.status = RecordStatus::Found;
            return result;
        }
        result.value = nullptr;
        result.error = "does not parse";
    } else {
        result.error = file.error;
    }
    result.status = RecordStatus::Corrupt;
    const std::string aside = AtomicFile::moveAside(path);
    trace("record store: record " + name + " unreadable (" + result.error + ")" +
          (aside.empty() ? std::string(", and it could not be moved aside") : ", moved aside to " + aside));
    return result;
}

bool JsonRecordStore::save(const std::string& name, const nlohmann::json& value) {
    if (!validName(name)) {
        trace("record store: refused a record with a bad name");
        return false;
    }
    std::string text;
    try {
        // dump() throws on a string that is not valid UTF-8; the record is then refused before the
        // old file is touched.
        text = value.dump();
    } catch (const nlohmann::json::exception& e) {
        trace(std::string("record store: record ") + name + " cannot be written: " + e.what());
        return false;
    }
    // This is the limit load passes to its read: 262144 bytes still pass, 262145 are refused while
    // the old record is still in place.
    if (text.size() > kMaxRecordBytes) {
        trace("record store: record " + name + " too large");
        return false;
    }
    if (!AtomicFile::ensureFolder(folder_)) {
        trace("record store: cannot create its folder " + folder_);
        return false;
    }
    const std::string path = pathOf(name);
    AtomicFile::removeStaleTemporaries(path);
    std::string error;
    if (!AtomicFile::replace(path, text, 0600, AtomicFile::Fault::None, &error)) {
        trace("record store: record " + name + " not written (" + error + ")");
        return false;
    }
    return true;
}

bool JsonRecordStore::setAside(const std::string& name) {
    if (!validName(name) || !AtomicFile::exists(pathOf(name))) return false;
    const std::string aside = AtomicFile::moveAside(pathOf(name));
    if (!aside.empty()) trace("record store: record " + name + " set aside to " + aside);
    return !aside.empty();
}

}  // namespace plat
