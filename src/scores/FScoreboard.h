// A small table of high scores kept in one named record of the local record store.
#pragma once
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

namespace plat {
class RecordStore;
}

class FScoreboard {
public:
    // Opens the record `id`; a record without a usable list gets an empty one, written at once.
    // A record that could not be read for a passing reason opens empty and is never written;
    // with no store (null) the table is kept in memory only.
    // A limit of 0 or less means no limit (held as -1).
    FScoreboard(std::shared_ptr<plat::RecordStore> store, std::string id, int maxScores = -1);

    int total() const { return static_cast<int>(scores_.size()); }
    const nlohmann::json& scores() const { return scores_; }
    // Stores the rows as they are (no sort, no cut), writes the record and reloads the copy.
    // Returns the error text, and stores nothing, when a row has no score.
    std::optional<std::string> scores(const nlohmann::json& rows);

    const std::string& id() const { return id_; }
    int maxScores() const { return maxScores_; }

    static constexpr const char* kListProperty = "localScoreboard";

private:
    void write();
    void reload();

    std::shared_ptr<plat::RecordStore> store_;
    std::string id_;
    int maxScores_;
    nlohmann::json record_ = nlohmann::json::object();
    nlohmann::json scores_ = nlohmann::json::array();
    bool held_ = false;  // the stored record could not be read: it is never written over
};
