// The record store: whole JSON records on disk, damaged files, names that are never paths.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "platform/store/AtomicFile.h"
#include "platform/store/JsonRecordStore.h"
#include "support/FileBytes.h"
#include "support/FileFaults.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;
using plat::AtomicFile;
using plat::JsonRecordStore;
using plat::RecordStatus;
using testsupport::TempDir;

using testsupport::readBytes;
using testsupport::writeBytes;

// Objects inside objects, `depth` levels in all.
std::string nested(int depth) {
    // The innermost "{}" is one level, so depth - 1 openers and as many closers go around it:
    // nested(3) gives {"a":{"a":{}}}. The depth must be at least 1, because 0 would turn the count
    // of closers into a huge unsigned number.
    std::string text;
    for (int i = 1; i < depth; ++i) text += "{\"a\":";
    text += "{}";
    text += std::string(static_cast<std::size_t>(depth - 1), '}');
    return text;
}

TEST(RecordStore, RoundTripAndMissing) {
    TempDir dir;
    JsonRecordStore store(dir.file("records"));  // folder made on first save
    EXPECT_EQ(store.load("LisselleScore").status, RecordStatus::NotFound);
    json rows = json::array();
    for (int i = 0; i < 10; ++i) rows.push_back({{"playerName", "Empty Slot"}, {"score", 0}});
    // 3.25 has an exact binary form, so comparing for equality is fair; the name holds a two-byte
    // UTF-8 letter.
    const json record = {{"localScoreboard", rows}, {"extra", {{"pi", 3.25}, {"name", "caf\xc3\xa9"}}}};
    ASSERT_TRUE(store.save("LisselleScore", record));

    // A second store on the same folder has to get the record from disk, not from anything the
    // first one holds.
    JsonRecordStore reopened(dir.file("records"));
    auto got = reopened.load("LisselleScore");
    ASSERT_EQ(got.status, RecordStatus::Found);
    EXPECT_EQ(got.value, record);

    ASSERT_TRUE(reopened.save("LisselleScore", json::object()));  // replaced whole
    EXPECT_EQ(reopened.load("LisselleScore").value, json::object());
    // One file in the folder means that replacing the record left no temporary file or second copy
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.file("records")), {}), 1);
}

TEST(RecordStore, DamagedRecordIsCorruptAndMovedAside) {
    // One of the long bracket runs sits in a property beside the scoreboard, so depth has to be
    // limited for the whole record and not just for the list. The last case is a single level over
    // the limit; the test after this one loads a record exactly at it.
    const std::pair<const char*, std::string> cases[] = {
        {"not JSON", "this is not json"},
        {"cut short", "{\"localScoreboard\":[{\"playerName\":\"Em"},
        {"empty file", ""},
        {"too large", std::string(JsonRecordStore::kMaxRecordBytes + 1, ' ')},
        {"a property nested without end",
         "{\"note\":" + std::string(100000, '[') + std::string(100000, ']') + ",\"localScoreboard\":[]}"},
        {"a list nested without end",
         "{\"localScoreboard\":" + std::string(70000, '[') + std::string(70000, ']') + "}"},
        {"objects nested one too deep", nested(plat::RecordStore::kMaxDepth + 1)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // A new folder for each case, so that the copy set aside is number 1 every time.
        TempDir dir;
        JsonRecordStore store(dir.path());
        writeBytes(store.pathOf("LisselleScore"), bytes);
        auto got = store.load("LisselleScore");
        EXPECT_EQ(got.status, RecordStatus::Corrupt);
        EXPECT_FALSE(got.error.empty());
        EXPECT_EQ(readBytes(store.pathOf("LisselleScore") + ".bad-1"), bytes);
        // The first load moved the file away, so this one finds nothing, and the name can be saved
        // to again.
        EXPECT_EQ(store.load("LisselleScore").status, RecordStatus::NotFound);
        EXPECT_TRUE(store.save("LisselleScore", {{"localScoreboard", json::array()}}));
        EXPECT_EQ(store.load("LisselleScore").status, RecordStatus::Found);
    }
}

// Nesting is counted outside texts only; a record up to the depth limit loads.
TEST(RecordStore, NestingUpToTheLimitLoads) {
    // The second text holds 5000 brackets, an escaped quote and two braces. Taking the escaped
    // quote for the end of the text would make the braces after it count as nesting.
    const std::pair<const char*, std::string> cases[] = {
        {"at the limit", nested(plat::RecordStore::kMaxDepth)},
        {"brackets inside a text", "{\"s\":\"" + std::string(5000, '[') + "\\\"{{\"}"},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        auto got = JsonRecordStore::parse(bytes);
        ASSERT_EQ(got.status, RecordStatus::Found) << got.error;
        EXPECT_EQ(got.value, json::parse(bytes));
    }
}

// A read that fails for a passing reason leaves the record where it is.
TEST(RecordStore, PassingReadErrorLeavesTheRecordAlone) {
    TempDir dir;
    JsonRecordStore store(dir.path());
    ASSERT_TRUE(store.save("LisselleScore", {{"localScoreboard", json::array({{{"score", 3}}})}}));
    const std::string bytes = readBytes(store.pathOf("LisselleScore"));
    plat::RecordRead got;
    {
        // Covers the load alone: the checks below open files themselves and need handles to be
        // free again.
        testsupport::NoFreeFiles full;
        got = store.load("LisselleScore");
    }
    EXPECT_EQ(got.status, RecordStatus::Unavailable);
    EXPECT_FALSE(got.error.empty());
    EXPECT_EQ(readBytes(store.pathOf("LisselleScore")), bytes);
    EXPECT_FALSE(AtomicFile::exists(store.pathOf("LisselleScore") + ".bad-1"));
}

TEST(RecordStore, PipeAsTheRecordIsRefusedWithoutBlocking) {
    TempDir dir;
    JsonRecordStore store(dir.path());
    // A plain blocking open of a pipe for reading waits until a writer comes, and here none does.
    ASSERT_EQ(::mkfifo(store.pathOf("LisselleScore").c_str(), 0600), 0);
    // The time limit turns a load that blocks into a failed test instead of a hung one; a wrong
    // status is reported through the exit code.
    EXPECT_TRUE(testsupport::finishesWithin(
        [&] {
            if (store.load("LisselleScore").status != RecordStatus::Corrupt) ::_exit(1);
        },
        std::chrono::seconds(10)));
    EXPECT_TRUE(AtomicFile::exists(store.pathOf("LisselleScore") + ".bad-1"));
    EXPECT_FALSE(AtomicFile::exists(store.pathOf("LisselleScore")));
}

// A scoreboard of 7 is valid JSON, so only the caller can tell that the shape is wrong, and
// setAside lets it get rid of the record.
TEST(RecordStore, WrongShapeCanBeSetAsideByTheCaller) {
    TempDir dir;
    JsonRecordStore store(dir.path());
    ASSERT_TRUE(store.save("LisselleScore", {{"localScoreboard", 7}}));
    ASSERT_TRUE(store.setAside("LisselleScore"));
    EXPECT_EQ(json::parse(readBytes(store.pathOf("LisselleScore") + ".bad-1")), json({{"localScoreboard", 7}}));
    EXPECT_EQ(store.load("LisselleScore").status, RecordStatus::NotFound);
    EXPECT_FALSE(store.setAside("LisselleScore"));  // nothing left to set aside
}

TEST(RecordStore, NamesThatCouldReachAnotherPathAreRefused) {
    TempDir dir;
    JsonRecordStore store(dir.file("inner"));
    // The explicit length keeps the zero byte in the last name; read as a C string it would end at
    // "nul" and stand for another file. 65 letters are one more than the longest name accepted
    // below.
    for (const std::string& name : std::vector<std::string>{"", "../escape", "a/b", ".hidden", "x y",
                                                            std::string(65, 'n'), std::string("nul\0", 4)}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(store.save(name, json::object()));
        EXPECT_NE(store.load(name).status, RecordStatus::Found);
    }
    // From the folder "inner", "../escape" would land here, one level up.
    EXPECT_FALSE(AtomicFile::exists(dir.file("escape.json")));
    EXPECT_TRUE(store.save(std::string(64, 'n'), json::object()));
    EXPECT_TRUE(store.save("Lisselle_Score-2", json::object()));
}

}  // namespace
