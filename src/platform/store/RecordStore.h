// The local store of named records, each a JSON value read and written whole.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace plat {

// Corrupt: the record does not parse, is nested too deep or is no regular file, and was moved
// aside. Unavailable: it could not be read just now (an open or read failed) and was left alone.
enum class RecordStatus { Found, NotFound, Corrupt, Unavailable };

// Its implicit move is noexcept; the analysis cannot see that the JSON value's move throws nothing.
struct RecordRead {  // NOLINT(bugprone-exception-escape)
    RecordStatus status = RecordStatus::NotFound;
    nlohmann::json value;  // the record, when found
    std::string error;     // why it was refused, when corrupt

    bool found() const { return status == RecordStatus::Found; }
};

class RecordStore {
public:
    virtual ~RecordStore() = default;

    // A record that cannot be read or does not parse is Corrupt, and its file is moved aside.
    virtual RecordRead load(const std::string& name) = 0;
    // Writes the record whole and at once (all-or-nothing).
    virtual bool save(const std::string& name, const nlohmann::json& value) = 0;
    // Keeps a copy of the record aside, for a caller that found it readable but of the wrong
    // shape and is about to write a fresh one.
    virtual bool setAside(const std::string& name) = 0;

    // Names are 1 to 64 of A-Z a-z 0-9 _ - (never a path).
    static bool validName(const std::string& name);

    static constexpr std::size_t kMaxRecordBytes = 256 * 1024;
    // Lists and objects nest at most this deep in a record that loads.
    static constexpr int kMaxDepth = 64;
};

}  // namespace plat
