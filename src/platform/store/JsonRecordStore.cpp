/*
 * Keeps each record as a JSON file, using AtomicFile for capped reads, atomic replacement and
 * setting files aside. Loading checks the name, reads the bytes, bounds their nesting and only
 * then parses; a file that proves corrupt is renamed out of the way, while one that merely could
 * not be read stays put. Saving turns the value into text and checks its size before it touches
 * the disk. The folder is the only state, so each call works from what is on disk at that moment.
 */
#include "platform/store/JsonRecordStore.h"

#include "platform/app/Trace.h"
#include "platform/store/AtomicFile.h"

namespace plat {

JsonRecordStore::JsonRecordStore(std::string folder) : folder_(std::move(folder)) {}

std::string JsonRecordStore::pathOf(const std::string& name) const { return AtomicFile::join(folder_, name + ".json"); }

namespace {

// True when no list or object in `text` (counted outside texts) nests deeper than `limit`.
// Checked before parsing, so that nothing ever walks a tree deeper than that.
bool nestsWithin(const std::string& text, int limit) {
    int depth = 0;
    bool inText = false;
    bool escaped = false;
    for (char c : text) {
        if (inText) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inText = false;
            continue;
        }
        if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            // Stray closing brackets are ignored at depth 0; a negative depth would let later
            // nesting exceed the limit. Whether brackets match is left to the parser.
            if (++depth > limit) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

}  // namespace

RecordRead JsonRecordStore::parse(const std::string& bytes) {
    RecordRead result;
    result.status = RecordStatus::Corrupt;
    if (!nestsWithin(bytes, kMaxDepth)) {
        result.error = "nested deeper than " + std::to_string(kMaxDepth);
        return result;
    }
    // With exceptions turned off, bad input, including an empty file, comes back as a discarded
    // value.
    nlohmann::json value = nlohmann::json::parse(bytes, nullptr, false);
    if (value.is_discarded()) {
        result.error = "does not parse";
        return result;
    }
    result.status = RecordStatus::Found;
    result.value = std::move(value);
    return result;
}

RecordRead JsonRecordStore::load(const std::string& name) {
    RecordRead result;
    // Checked before a path is built from the name, so a bad name touches no file and nothing is
    // set aside.
    if (!validName(name)) {
        result.status = RecordStatus::Corrupt;
        result.error = "bad record name";
        return result;
    }
    // Without this, join would return a bare file name and the read would go to the current
    // folder.
    if (folder_.empty()) return result;
    const std::string path = pathOf(name);
    auto file = AtomicFile::read(path, kMaxRecordBytes);
    switch (file.status) {
    case AtomicFile::ReadStatus::Missing: return result;
    case AtomicFile::ReadStatus::IoError:
        // Maybe intact: it stays where it is, and the caller knows not to write over it.
        result.status = RecordStatus::Unavailable;
        result.error = file.error;
        trace("record store: record " + name + " could not be read just now (" + file.error +
              "); the file is left as it is");
        return result;
    case AtomicFile::ReadStatus::Ok:
        result = parse(file.bytes);
        // Only a record that failed to parse goes on to be moved aside, along with the oversized
        // and odd files below.
        if (result.found()) return result;
        break;
    case AtomicFile::ReadStatus::TooLarge:
    case AtomicFile::ReadStatus::WrongKind:
        result.status = RecordStatus::Corrupt;
        result.error = file.error;
        break;
    }
    // The result stays Corrupt whether or not the move works. Once it has worked, the next load
    // finds no file at the path.
    const std::string aside = AtomicFile::moveAside(path);
    trace("record store: record " + name + " unreadable (" + result.error + ")" +
          (aside.empty() ? std::string(", and it could not be moved aside") : ", moved aside to " + aside));
    return result;
}

// Replaces whatever is at the path without reading it, so sparing a record that loaded as
// Unavailable is up to the caller.
bool JsonRecordStore::save(const std::string& name, const nlohmann::json& value) {
    if (!validName(name)) {
        trace("record store: refused a record with a bad name");
        return false;
    }
    std::string text;
    try {
        // dump throws on text that is not valid UTF-8; the record already on disk is then left
        // alone.
        text = value.dump();
    } catch (const nlohmann::json::exception& e) {
        trace(std::string("record store: record ") + name + " cannot be written: " + e.what());
        return false;
    }
    // The same limit load reads with, so a saved record is not refused later for its size.
    if (text.size() > kMaxRecordBytes) {
        trace("record store: record " + name + " too large");
        return false;
    }
    if (folder_.empty()) {
        trace("record store: no folder to keep record " + name + " in; it is not written");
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
    // True is returned only when a file was really moved; a record that does not exist gives false
    // without a trace line.
    if (!validName(name) || folder_.empty() || !AtomicFile::exists(pathOf(name))) return false;
    const std::string aside = AtomicFile::moveAside(pathOf(name));
    if (!aside.empty()) trace("record store: record " + name + " set aside to " + aside);
    return !aside.empty();
}

}  // namespace plat
