// Holds the local score table opened by the last read of the saved progress.
#pragma once
#include <memory>

#include "scores/FScoreboard.h"

namespace plat {
class RecordStore;
}

class LocalStorage {
public:
    static inline std::unique_ptr<FScoreboard> scoreBoard;

    // Opens "LisselleScore" with a limit of 10 rows and seeds it with ten "Empty Slot" rows when empty.
    static void openScoreBoard();

    // The record store behind the table; opened in the user's data folder on first use when none
    // was given, and none at all without that folder (the table then lives in memory only).
    // Tests hand in a store on a folder of their own.
    static void setRecordStore(std::shared_ptr<plat::RecordStore> store);
    static std::shared_ptr<plat::RecordStore> recordStore();

    static constexpr const char* kTableName = "LisselleScore";
    static constexpr int kRows = 10;
};
