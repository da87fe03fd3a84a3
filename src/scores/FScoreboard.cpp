#include "scores/FScoreboard.h"

#include "platform/app/Trace.h"
#include "platform/store/RecordStore.h"

#include <utility>

FScoreboard::FScoreboard(std::shared_ptr<plat::RecordStore> store, std::string id, int maxScores)
    : store_(std::move(store)), id_(std::move(id)), maxScores_(maxScores <= 0 ? -1 : maxScores) {
    // A record that does not parse was moved aside by the store and reads as corrupt: start empty.
    // Without a store the table lives in memory only.
    plat::RecordRead stored = store_ ? store_->load(id_) : plat::RecordRead{};
    if (stored.status == plat::RecordStatus::Unavailable) {
        // The record may be intact: this session keeps an empty table and never writes over it.
        held_ = true;
        plat::trace("FScoreboard: the score table could not be read; it is not written in this session");
    }
    if (stored.found()) {
        auto list = stored.value.is_object() ? stored.value.find(kListProperty) : stored.value.end();
        if (stored.value.is_object() && (list == stored.value.end() || list->is_array())) {
            record_ = std::move(stored.value);
        } else {
            plat::trace("FScoreboard: the stored table has the wrong shape; it is kept aside and started anew");
            store_->setAside(id_);
        }
    }
    if (!record_.contains(kListProperty)) {
        record_[kListProperty] = nlohmann::json::array();
        write();
    }
    reload();
}

std::optional<std::string> FScoreboard::scores(const nlohmann::json& rows) {
    if (!rows.is_array()) return std::string("Supplied object does not have a score property.");
    for (const auto& row : rows) {
        if (!row.is_object() || !row.contains("score")) {
            return std::string("Supplied object does not have a score property.");
        }
    }
    // A failed write is only traced, so nullopt means the rows were accepted, not that they were
    // stored.
    record_[kListProperty] = rows;
    write();
    reload();
    return std::nullopt;
}

void FScoreboard::write() {
    if (held_ || !store_) return;
    if (!store_->save(id_, record_)) plat::trace("FScoreboard: the score table could not be written");
}

void FScoreboard::reload() { scores_ = record_[kListProperty]; }
