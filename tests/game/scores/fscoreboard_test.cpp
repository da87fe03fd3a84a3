// The local score table: seeding on open, damaged records, and the row check on write.
#include "scores/FScoreboard.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/JsonRecordStore.h"
#include "support/FileBytes.h"
#include "support/FileFaults.h"
#include "support/MemoryRecordStore.h"
#include "support/TempDir.h"
#include "utils/LocalStorage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// What a seeded table must hold, as the tests compare it whole: ten identical rows with score 0.
// If the seeding changes its name, count or fields, this has to change with it, and so does the
// total of 10 in the corrupt file test.
json seedRows() {
    json rows = json::array();
    for (int i = 0; i < 10; ++i) rows.push_back({{"playerName", "Empty Slot"}, {"score", 0}});
    return rows;
}

class ScoreTableTest : public ::testing::Test {
protected:
    void SetUp() override { LocalStorage::setRecordStore(records); }
    void TearDown() override {
        // The store and the open table are static, so they outlive the test. Clearing both keeps
        // the next test from starting with rows this one left behind.
        LocalStorage::setRecordStore(nullptr);
        LocalStorage::scoreBoard.reset();
    }
    std::shared_ptr<plat::MemoryRecordStore> records = std::make_shared<plat::MemoryRecordStore>();
};

TEST_F(ScoreTableTest, OpeningSeedsWhatHasNoRowsAndLeavesRowsAlone) {
    // The extra key "other" is there for the whole-record comparison further down: opening a table
    // that has rows must leave its neighbours in the record alone too.
    const json kept = {{"localScoreboard", {{{"playerName", "Ada"}, {"score", 120}}}}, {"other", 1}};
    struct Case {
        const char* title;
        std::function<void(plat::MemoryRecordStore&)> plant;
        json expectedRows;
        // 1 where the planted record is damaged or has the wrong shape, 0 where there was nothing
        // to rescue. An empty list is a sound record, so it is seeded without a copy.
        int asideCopies;
    };
    const Case cases[] = {
        {.title = "fresh install", .plant = [](auto&) {}, .expectedRows = seedRows(), .asideCopies = 0},
        {.title = "empty list",
         .plant =
             [](auto& s) {
                 s.records()["LisselleScore"] = {{"localScoreboard", json::array()}};
             },
         .expectedRows = seedRows(),
         .asideCopies = 0},
        {.title = "does not parse",
         .plant = [](auto& s) { s.plantCorrupt("LisselleScore"); },
         .expectedRows = seedRows(),
         .asideCopies = 1},
        {.title = "list is a number",
         .plant =
             [](auto& s) {
                 // This is valid JSON, so what gets the record set aside is the type found under
                 // the key, not a parse failure.
                 s.records()["LisselleScore"] = {{"localScoreboard", 7}};
             },
         .expectedRows = seedRows(),
         .asideCopies = 1},
        {.title = "record is a list",
         .plant =
             [](auto& s) {
                 // An array has no string keys at all, so even looking up "localScoreboard" in it
                 // has to be guarded.
                 s.records()["LisselleScore"] = json::array({1, 2});
             },
         .expectedRows = seedRows(),
         .asideCopies = 1},
        {.title = "has rows",
         .plant = [&](auto& s) { s.records()["LisselleScore"] = kept; },
         .expectedRows = kept["localScoreboard"],
         .asideCopies = 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // A new store for each case keeps the write and aside counts of one case out of the next.
        records = std::make_shared<plat::MemoryRecordStore>();
        LocalStorage::setRecordStore(records);
        c.plant(*records);
        // Taken after planting, so that nothing the planting did is put down to the opening.
        const int writesBefore = records->writeCount();
        LocalStorage::openScoreBoard();
        ASSERT_NE(LocalStorage::scoreBoard, nullptr);
        EXPECT_EQ(LocalStorage::scoreBoard->scores(), c.expectedRows);
        // The seeds must reach the stored record as well, not just the table in memory.
        EXPECT_EQ(records->records().at("LisselleScore").at("localScoreboard"), c.expectedRows);
        EXPECT_EQ(records->asideCount(), c.asideCopies);
        if (std::string(c.title) == "has rows") {
            EXPECT_EQ(records->writeCount(), writesBefore);  // a table with rows is never written
            EXPECT_EQ(records->records().at("LisselleScore"), kept);
        }
        // Opening again changes nothing more.
        const int writes = records->writeCount();
        // The first opening has left rows in the record, planted or seeded, so this one finds them
        // and has no reason to write.
        LocalStorage::openScoreBoard();
        EXPECT_EQ(records->writeCount(), writes);
    }
}

TEST_F(ScoreTableTest, WritingChecksEveryRowAndStoresTheListAsItIs) {
    FScoreboard table(records, "LisselleScore", 10);
    // Scores rise from 5 to 50 here, so a table that ranked its rows from best to worst would swap
    // them and fail.
    const json unsorted = {{{"playerName", "B"}, {"score", 5}}, {{"playerName", "A"}, {"score", 50}}};
    // The result is an optional error message: empty means the rows were accepted.
    EXPECT_FALSE(table.scores(unsorted).has_value());
    EXPECT_EQ(table.scores(), unsorted);  // neither sorted nor cut
    EXPECT_EQ(records->records().at("LisselleScore").at("localScoreboard"), unsorted);

    // The sound row comes first and the faulty one second. The check must therefore finish the
    // list before storing anything, or "C" would be left in the table or the record.
    const json missing = {{{"playerName", "C"}, {"score", 1}}, {{"playerName", "D"}}};
    auto error = table.scores(missing);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, "Supplied object does not have a score property.");
    EXPECT_EQ(table.scores(), unsorted);
    EXPECT_EQ(records->records().at("LisselleScore").at("localScoreboard"), unsorted);
}

TEST_F(ScoreTableTest, LimitOfZeroOrLessMeansNoLimit) {
    // Pairs of the limit given and the limit held: 1 is the smallest real limit, while 0 and -5
    // both turn into -1.
    const std::pair<int, int> limits[] = {{10, 10}, {1, 1}, {0, -1}, {-5, -1}};
    for (auto [given, held] : limits) EXPECT_EQ(FScoreboard(records, "LisselleScore", given).maxScores(), held);
}

TEST_F(ScoreTableTest, CorruptFileOnDiskIsKeptAsideAndReseeded) {
    // The random suffix keeps runs at the same time out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("lisselle-scores-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    auto disk = std::make_shared<plat::JsonRecordStore>(folder.string());
    { std::ofstream(disk->pathOf("LisselleScore")) << "{\"localScoreboard\": [ {\"playerName\": "; }
    LocalStorage::setRecordStore(disk);
    LocalStorage::openScoreBoard();
    EXPECT_EQ(LocalStorage::scoreBoard->total(), 10);
    // Reading through the store again, not through the open table, shows that the seeds are on
    // disk.
    auto reread = disk->load("LisselleScore");
    ASSERT_TRUE(reread.found());
    EXPECT_EQ(reread.value.at("localScoreboard"), seedRows());
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        aside += entry.path().filename().string().find(".bad") != std::string::npos;
    EXPECT_EQ(aside, 1);
    fs::remove_all(folder);
}

// Record files that must never stop the game from starting: each is set aside and the table seeded.
TEST_F(ScoreTableTest, HostileRecordFilesAreSetAsideAndReseeded) {
    // The brackets are balanced, so these texts are well formed and just extremely deep. In the
    // first, the score list itself is fine and the depth sits in an unrelated key, yet the whole
    // record is set aside.
    const std::pair<const char*, std::string> cases[] = {
        {"a note nested without end",
         "{\"note\":" + std::string(100000, '[') + std::string(100000, ']') + ",\"localScoreboard\":[]}"},
        {"a list nested without end",
         "{\"localScoreboard\":" + std::string(70000, '[') + std::string(70000, ']') + "}"},
        {"rows nested without end",
         "{\"localScoreboard\":[" + std::string(70000, '[') + std::string(70000, ']') + "]}"},
        {"a list of the wrong kind", "{\"localScoreboard\":{\"score\":1}}"},
    };
    for (const auto& [title, bytes] : cases) {
        SCOPED_TRACE(title);
        testsupport::TempDir dir;
        auto disk = std::make_shared<plat::JsonRecordStore>(dir.path().string());
        testsupport::writeBytes(disk->pathOf("LisselleScore"), bytes);
        LocalStorage::setRecordStore(disk);
        LocalStorage::openScoreBoard();
        EXPECT_EQ(LocalStorage::scoreBoard->scores(), seedRows());
        // Comparing the entire record shows that nothing of the old one, such as "note", is
        // carried into the new one.
        EXPECT_EQ(disk->load("LisselleScore").value, json({{"localScoreboard", seedRows()}}));
        // The copy must match the original byte for byte. Each case has its own folder, so the
        // suffix is 1 every time.
        EXPECT_EQ(testsupport::readBytes(disk->pathOf("LisselleScore") + ".bad-1"), bytes);
    }
}

// A table that could not be read for a passing reason is never written over in that session.
TEST_F(ScoreTableTest, PassingReadErrorNeverWritesOverTheTable) {
    testsupport::TempDir dir;
    auto disk = std::make_shared<plat::JsonRecordStore>(dir.path().string());
    const json stored = {{"localScoreboard", {{{"playerName", "Ada"}, {"score", 120}}}}};
    ASSERT_TRUE(disk->save("LisselleScore", stored));
    const std::string bytes = testsupport::readBytes(disk->pathOf("LisselleScore"));
    LocalStorage::setRecordStore(disk);
    {
        // The block limits the fault to the opening: `full` is destroyed at its end, and the
        // checks below can use files again.
        testsupport::NoFreeFiles full;
        LocalStorage::openScoreBoard();
    }
    ASSERT_NE(LocalStorage::scoreBoard, nullptr);
    // The rows pass the check, so no error comes back, but the file must keep its old bytes.
    EXPECT_FALSE(LocalStorage::scoreBoard->scores(seedRows()).has_value());
    EXPECT_EQ(testsupport::readBytes(disk->pathOf("LisselleScore")), bytes);
    // A failed read says nothing about the content, so the file is not treated as damaged.
    EXPECT_FALSE(plat::AtomicFile::exists(disk->pathOf("LisselleScore") + ".bad-1"));
    LocalStorage::openScoreBoard();  // readable again: the rows are there
    EXPECT_EQ(LocalStorage::scoreBoard->scores(), stored["localScoreboard"]);
}

}  // namespace
