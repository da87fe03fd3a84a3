// Saved progress: the 65 entries, the families' rules on reading back, and a damaged or failing store.
#include "utils/Settings.h"
#include "platform/store/EncryptedFileStore.h"
#include "platform/store/FileLock.h"
#include "support/Bounded.h"
#include "support/FileBytes.h"
#include "support/MemoryRecordStore.h"
#include "support/MemorySecureStore.h"
#include "support/TempDir.h"
#include "support/TraceLines.h"
#include "utils/GameVars.h"
#include "utils/LocalStorage.h"
#include "utils/ProgressCopy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

enum class Kind { Absent, None, Number, Text };

struct Expect {
    std::string property;
    Kind kind;
    double number;
    std::string text;
};

Expect absent(std::string p) { return {std::move(p), Kind::Absent, 0, {}}; }
Expect none(std::string p) { return {std::move(p), Kind::None, 0, {}}; }
Expect number(std::string p, double v) { return {std::move(p), Kind::Number, v, {}}; }
Expect text(std::string p, std::string t) { return {std::move(p), Kind::Text, 0, std::move(t)}; }

void expectProperty(const Expect& e) {
    SCOPED_TRACE(e.property);
    const ProgressValue* v = Settings::property(e.property);
    switch (e.kind) {
    case Kind::Absent: EXPECT_EQ(v, nullptr); break;
    case Kind::None:
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(std::holds_alternative<std::monostate>(*v));
        break;
    case Kind::Number:
        ASSERT_NE(v, nullptr);
        ASSERT_TRUE(std::holds_alternative<double>(*v));
        EXPECT_EQ(std::get<double>(*v), e.number);
        break;
    case Kind::Text:
        ASSERT_NE(v, nullptr);
        ASSERT_TRUE(std::holds_alternative<std::string>(*v));
        EXPECT_EQ(std::get<std::string>(*v), e.text);
        break;
    }
}

std::vector<std::string> numbered(const std::string& prefix, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

// The store's own record of what was saved: the 65 keys in writing order.
std::vector<std::string> savedFieldsInOrder() {
    std::vector<std::string> names = {"levelOver",       "jewellevels", "jewelscore", "storelevel",
                                      "storejewellevel", "checkPlayed", "levels",     "score"};
    for (auto& n : numbered("upItem", 7)) names.push_back(n);
    for (auto& n : numbered("upUpgrade", 14)) names.push_back(n);
    for (const char* n : {"newUpgrade", "startnewUpgrade", "forMatSmall", "forMatBig", "forFlower"}) names.push_back(n);
    for (auto& n : numbered("forBag", 3)) names.push_back(n);
    for (auto& n : numbered("jewelupItem", 28)) names.push_back(n);
    return names;
}

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameVars::resetToLaunch();
        Settings::progressObject.clear();
        Settings::setStore(store);
        LocalStorage::setRecordStore(records);
        LocalStorage::scoreBoard.reset();
    }
    void TearDown() override {
        Settings::setStore(nullptr);
        LocalStorage::setRecordStore(nullptr);
        LocalStorage::scoreBoard.reset();
        Settings::progressObject.clear();
        GameVars::resetToLaunch();
        if (!folder.empty()) fs::remove_all(folder);
    }

    // A real encrypted store in a folder of the test's own.
    std::shared_ptr<plat::EncryptedFileStore> fileStore() {
        if (folder.empty()) {
            folder = fs::temp_directory_path() / ("lisselle-settings-" + std::to_string(std::random_device{}()));
            fs::create_directories(folder);
        }
        auto s = std::make_shared<plat::EncryptedFileStore>(folder.string(), "lisselle.test");
        Settings::setStore(s);
        return s;
    }

    std::shared_ptr<plat::MemorySecureStore> store = std::make_shared<plat::MemorySecureStore>();
    std::shared_ptr<plat::MemoryRecordStore> records = std::make_shared<plat::MemoryRecordStore>();
    fs::path folder;
};

TEST_F(SettingsTest, SaveWritesTheSixtyFiveKeysAsText) {
    GameVars::levels = 25;
    GameVars::score = 2.5;
    GameVars::jewelscore = 1500;
    GameVars::upUpgrade[14] = true;
    GameVars::startnewUpgrade = 2;
    ASSERT_TRUE(Settings::save());

    std::set<std::string> expectedKeys;
    for (const auto& n : savedFieldsInOrder()) expectedKeys.insert("Lisselle" + n);
    std::set<std::string> keys;
    for (const auto& [k, v] : store->entries()) keys.insert(k);
    EXPECT_EQ(keys, expectedKeys);
    EXPECT_EQ(Settings::fieldNames(), savedFieldsInOrder());

    const std::pair<const char*, const char*> texts[] = {
        {"Lissellelevels", "25"},         {"Lissellescore", "2.5"},        {"Lissellejewelscore", "1500"},
        {"Lissellestorelevel", "1"},      {"LisselleupUpgrade14", "true"}, {"LisselleupItem1", "false"},
        {"LissellestartnewUpgrade", "2"}, {"LisselleforBag1", "1"},        {"LisselleforMatBig", "0"},
        {"LissellecheckPlayed", "1"},
    };
    for (const auto& [key, text] : texts) EXPECT_EQ(store->entries().at(key), text) << key;
    // A second save writes the very same entries.
    auto first = store->entries();
    ASSERT_TRUE(Settings::save());
    EXPECT_EQ(store->entries(), first);
}

// A whole save as the store keeps it: a player part-way through both shops, every flag and mark
// written as its text. The page mark and the second-page flag vary by case.
std::map<std::string, std::string> wholeSave(const std::string& pageMark, const std::string& secondPage) {
    std::map<std::string, std::string> entries = {
        {"levelOver", "true"},
        {"jewellevels", "4"},
        {"jewelscore", "640.5"},
        {"storelevel", "7"},
        {"storejewellevel", "4"},
        {"checkPlayed", "2"},
        {"levels", "1"},
        {"score", "2.5"},
        {"newUpgrade", secondPage},
        {"startnewUpgrade", pageMark},
        {"forMatSmall", "1"},
        {"forMatBig", "2"},
        {"forFlower", "0"},
        {"forBag1", "2"},
        {"forBag2", "1"},
        {"forBag3", "0"},
    };
    const std::pair<const char*, std::vector<int>> bought[] = {
        {"upItem", {2, 4, 6}}, {"upUpgrade", {1, 3, 14}}, {"jewelupItem", {1, 9, 23, 28}}};
    const std::pair<const char*, int> families[] = {{"upItem", 7}, {"upUpgrade", 14}, {"jewelupItem", 28}};
    for (const auto& [prefix, count] : families)
        for (const std::string& name : numbered(prefix, count)) entries[name] = "false";
    for (const auto& [prefix, numbers] : bought)
        for (const int n : numbers) entries[prefix + std::to_string(n)] = "true";
    std::map<std::string, std::string> keyed;
    for (const auto& [field, text] : entries) keyed[Settings::keyOf(field)] = text;
    return keyed;
}

// A save that an earlier build wrote is read back, copied into the shared state the way the top
// menu and then the dress menu copy it, and saved again: every entry keeps its very bytes.
TEST_F(SettingsTest, AStoredSaveIsWrittenBackByteForByte) {
    const std::pair<const char*, const char*> cases[] = {{"0", "false"}, {"1", "false"}, {"2", "true"}, {"0", "true"}};
    for (const auto& [pageMark, secondPage] : cases) {
        SCOPED_TRACE(std::string("page mark ") + pageMark + ", second page " + secondPage);
        const auto saved = wholeSave(pageMark, secondPage);
        ASSERT_EQ(saved.size(), savedFieldsInOrder().size());
        GameVars::resetToLaunch();
        Settings::progressObject.clear();
        store->entries() = saved;
        Settings::loads();
        expectProperty(text("startnewUpgrade", pageMark));
        expectProperty(text("newUpgrade", secondPage));
        ProgressCopy::copy(ProgressCopy::Reader::TopMenu);
        ProgressCopy::copy(ProgressCopy::Reader::DressMenu);
        ASSERT_TRUE(Settings::save());
        EXPECT_EQ(store->entries(), saved);
    }
}

TEST_F(SettingsTest, FreshInstallFirstLoadsGivesTheFamiliesRules) {
    Settings::loads();
    std::vector<Expect> expected;
    for (const char* n :
         {"levels", "score", "checkPlayed", "storelevel", "storejewellevel", "jewellevels", "jewelscore", "levelOver"})
        expected.push_back(absent(n));
    for (auto& n : numbered("upItem", 7)) expected.push_back(absent(n));
    for (auto& n : numbered("upUpgrade", 14)) expected.push_back(none(n));
    for (auto& n : numbered("jewelupItem", 28)) expected.push_back(none(n));
    expected.push_back(none("newUpgrade"));
    expected.push_back(none("startnewUpgrade"));
    for (const char* n : {"forMatSmall", "forMatBig", "forFlower", "forBag1", "forBag2", "forBag3"})
        expected.push_back(number(n, 0));
    for (const auto& e : expected) expectProperty(e);
    EXPECT_EQ(store->commitCount(), 0);  // reading never writes the progress

    // The score table is seeded with ten placeholder rows.
    ASSERT_NE(LocalStorage::scoreBoard, nullptr);
    EXPECT_EQ(LocalStorage::scoreBoard->total(), 10);
    const auto& rows = records->records().at("LisselleScore").at("localScoreboard");
    ASSERT_EQ(rows.size(), 10u);
    for (const auto& row : rows) {
        EXPECT_EQ(row.at("playerName"), "Empty Slot");
        EXPECT_EQ(row.at("score"), 0);
    }
}

TEST_F(SettingsTest, SaveThenLoadsGivesBackTheSameNumbersAndTexts) {
    auto file = fileStore();  // through the real encrypted file
    const double moneys[] = {0, 1, 2.5, 0.1, 1500, 123456789.25, 1e21, 5e-324};
    for (double money : moneys) {
        SCOPED_TRACE(money);
        GameVars::score = money;
        GameVars::jewelscore = money / 3;
        GameVars::storelevel = 25;
        GameVars::levelOver = true;
        GameVars::upUpgrade[14] = true;
        GameVars::jewelupItem[28] = false;
        GameVars::startnewUpgrade = 2;
        GameVars::forBag[1] = 2;
        ASSERT_TRUE(Settings::save());
        Settings::progressObject.clear();
        Settings::loads();
        expectProperty(number("score", money));
        expectProperty(number("jewelscore", money / 3));
        expectProperty(number("storelevel", 25));
        expectProperty(number("levels", 1));
        expectProperty(text("levelOver", "true"));
        expectProperty(text("upUpgrade14", "true"));
        expectProperty(text("upItem3", "false"));
        expectProperty(text("jewelupItem28", "false"));
        expectProperty(text("startnewUpgrade", "2"));
        expectProperty(number("forBag1", 2));
    }
}

TEST_F(SettingsTest, KeyDeletedBetweenTwoLoadsFollowsItsFamily) {
    GameVars::levels = 7;
    GameVars::upItem[2] = true;
    GameVars::upUpgrade[3] = true;
    GameVars::forFlower = 2;
    GameVars::jewelupItem[5] = true;
    GameVars::startnewUpgrade = 2;
    ASSERT_TRUE(Settings::save());
    Settings::progressObject.clear();
    Settings::loads();
    for (const char* field : {"levels", "upItem2", "upUpgrade3", "forFlower", "jewelupItem5", "startnewUpgrade"})
        store->remove(Settings::keyOf(field));
    Settings::loads();
    const Expect expected[] = {
        number("levels", 7),      // unchanged: the value of the earlier load
        text("upItem2", "true"),  // unchanged
        none("upUpgrade3"),      none("jewelupItem5"), none("startnewUpgrade"),
        number("forFlower", 0),  number("score", 0),  // still stored
    };
    for (const auto& e : expected) expectProperty(e);
}

TEST_F(SettingsTest, NumbersAreReadAsDecimalText) {
    const double nan = std::nan("");
    const std::pair<const char*, double> cases[] = {
        {"25", 25},       {" 25 ", 25},
        {"\t2.5\n", 2.5}, {"", 0},
        {"   ", 0},       {"-3", -3},
        {"+4", 4},        {"1e3", 1000},
        {"1E+21", 1e21},  {".5", 0.5},
        {"7.", 7},        {"abc", nan},
        {"12abc", nan},   {"0x10", nan},
        {"inf", nan},     {"NaN", nan},
        {"1 2", nan},     {"-", nan},
        {"1e", nan},      {"--1", nan},
        {"1e-400", 0},    {"-1e999", -HUGE_VAL},
    };
    for (const auto& [text, value] : cases) {
        double got = Settings::readNumber(text);
        if (std::isnan(value)) {
            EXPECT_TRUE(std::isnan(got)) << '"' << text << '"';
        } else {
            EXPECT_EQ(got, value) << '"' << text << '"';
        }
    }
    const std::pair<double, const char*> forms[] = {
        {25, "25"},
        {0, "0"},
        {-0.0, "0"},
        {1500, "1500"},
        {2.5, "2.5"},
        {0.1, "0.1"},
        {nan, "NaN"},
        // Plain decimals up to the money bound and beyond, never an exponent where digits read well.
        {100000, "100000"},
        {300000, "300000"},
        {-100000, "-100000"},
        {1e9, "1000000000"},
        {123456789.25, "123456789.25"},
        {0.000001, "0.000001"},
        {1e20, "100000000000000000000"},
        // Far outside what the game keeps: the shortest form.
        {1e21, "1e+21"},
        {5e-324, "5e-324"},
    };
    for (const auto& [value, text] : forms) EXPECT_EQ(Settings::numberText(value), text);
}

TEST_F(SettingsTest, NotANumberStaysInTheRecord) {
    store->entries()["Lissellelevels"] = "seven";
    store->entries()["LisselleforMatBig"] = "x";
    Settings::loads();
    ASSERT_NE(Settings::property("levels"), nullptr);
    EXPECT_TRUE(std::isnan(std::get<double>(*Settings::property("levels"))));
    EXPECT_TRUE(std::isnan(std::get<double>(*Settings::property("forMatBig"))));
}

TEST_F(SettingsTest, UnreadableStoreIsMovedAsideAndRewrittenFromTheCurrentState) {
    auto file = fileStore();
    GameVars::levels = 20;
    GameVars::score = 9000;
    ASSERT_TRUE(Settings::save());

    // Damage the saved file: one flipped byte fails its authentication.
    std::string bytes;
    {
        std::ifstream in(file->storePath(), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(bytes.size(), 40u);
    bytes[bytes.size() / 2] ^= 0x5a;
    {
        std::ofstream out(file->storePath(), std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    GameVars::resetToLaunch();
    GameVars::levels = 3;  // what the run holds now
    Settings::progressObject.clear();
    Settings::loads();

    // The damaged file is kept aside, byte for byte.
    bool keptAside = false;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".bad-") == std::string::npos) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string aside((std::istreambuf_iterator<char>(in)), {});
        keptAside = keptAside || aside == bytes;
    }
    EXPECT_TRUE(keptAside);

    // The store is readable again and holds the current state.
    auto reopened = std::make_shared<plat::EncryptedFileStore>(folder.string(), "lisselle.test");
    auto all = reopened->readAll();
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(all->size(), 65u);
    EXPECT_EQ(all->at("Lissellelevels"), "3");
    EXPECT_EQ(all->at("Lissellescore"), "0");
    Settings::setStore(reopened);
    Settings::progressObject.clear();
    Settings::loads();
    expectProperty(number("levels", 3));
    EXPECT_EQ(LocalStorage::scoreBoard->total(), 10);
}

// A store that could not be read for a passing reason (too many open files, say) is neither moved
// aside nor written over: the run plays on from the defaults and its saves are held back.
TEST_F(SettingsTest, PassingReadErrorKeepsTheSavedProgress) {
    GameVars::levels = 20;
    GameVars::score = 9000;
    ASSERT_TRUE(Settings::save());
    const auto saved = store->entries();
    const int commits = store->commitCount();

    GameVars::resetToLaunch();
    Settings::progressObject.clear();
    const testsupport::TraceLines lines;
    store->failReads(1, plat::StoreStatus::Unavailable);
    Settings::loads();
    EXPECT_EQ(Settings::property("levels"), nullptr);  // the copies fall back on their defaults
    GameVars::levels = 2;
    EXPECT_FALSE(Settings::save());
    EXPECT_FALSE(Settings::save());
    const std::string traces = lines.text();
    EXPECT_NE(traces.find("left as it is"), std::string::npos) << traces;
    EXPECT_NE(traces.find("not saved"), std::string::npos) << traces;
    EXPECT_EQ(store->commitCount(), commits);
    EXPECT_EQ(store->entries(), saved);
    EXPECT_EQ(store->asideCopies(), 0);

    // The next run reads the progress as it was.
    GameVars::resetToLaunch();
    Settings::progressObject.clear();
    Settings::setStore(store);
    Settings::loads();
    expectProperty(number("levels", 20));
    expectProperty(number("score", 9000));
}

// The player wins on after a read that failed for a passing reason and a later one that worked:
// the good read ends the hold, and the saves from then on reach the store.
TEST_F(SettingsTest, GoodReadEndsTheHoldOnSaves) {
    GameVars::levels = 9;
    ASSERT_TRUE(Settings::save());
    GameVars::resetToLaunch();
    store->failReads(1, plat::StoreStatus::Unavailable);
    Settings::loads();
    EXPECT_FALSE(Settings::save());  // held: the store may hold more than this session knows

    Settings::loads();  // this time the store reads
    expectProperty(number("levels", 9));
    GameVars::levels = 12;
    EXPECT_TRUE(Settings::save());
    EXPECT_EQ(store->entries().at("Lissellelevels"), "12");
}

// Another process holds the store's lock and never lets go: loads gives up after a bounded wait,
// plays on from the defaults, touches nothing and says why in a trace line.
TEST_F(SettingsTest, LockHeldElsewhereIsAPassingReadError) {
    auto file = fileStore();
    GameVars::levels = 9;
    ASSERT_TRUE(Settings::save());
    const std::string bytes = testsupport::readBytes(file->storePath());
    GameVars::resetToLaunch();
    Settings::progressObject.clear();
    const auto code = testsupport::runBounded(
        [&] {
            plat::FileLock elsewhere(file->storePath() + ".lock");
            if (!elsewhere.held()) return 1;
            const testsupport::TraceLines lines;
            Settings::loads();
            const bool readNothing = Settings::property("levels") == nullptr;
            GameVars::levels = 2;
            const bool saved = Settings::save();
            const std::string traces = lines.text();
            if (!readNothing || saved) return 2;
            if (traces.find("lock") == std::string::npos || traces.find("left as it is") == std::string::npos) return 3;
            return LocalStorage::scoreBoard ? 0 : 4;
        },
        std::chrono::seconds(15));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(testsupport::readBytes(file->storePath()), bytes);
}

// Without a usable data folder the game plays without saving and says so; it never falls back on
// the folder it was started in.
TEST_F(SettingsTest, NoDataFolderPlaysWithoutSavingAndLeavesTheCurrentFolderAlone) {
    struct Case {
        const char* home;
        const char* dataHome;
    };
    const Case cases[] = {
        {.home = "/proc/self/nohome", .dataHome = ""},
        {.home = "/proc/self/nohome", .dataHome = "/proc/self/nodata"},
        {.home = "", .dataHome = "/proc/self/nodata"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.home) + " / " + c.dataHome);
        testsupport::TempDir here;
        const auto code = testsupport::runBounded(
            [&] {
                ::setenv("HOME", c.home, 1);
                ::setenv("XDG_DATA_HOME", c.dataHome, 1);
                if (::chdir(here.path().c_str()) != 0) return 1;
                Settings::setStore(nullptr);
                LocalStorage::setRecordStore(nullptr);
                const testsupport::TraceLines lines;
                Settings::loads();
                GameVars::levels = 5;
                const bool saved = Settings::save();
                Settings::loads();
                const std::string traces = lines.text();
                if (saved) return 2;
                if (traces.find("without saving") == std::string::npos) return 3;
                return LocalStorage::scoreBoard && LocalStorage::scoreBoard->total() == 10 ? 0 : 4;
            },
            std::chrono::seconds(15));
        EXPECT_EQ(code, 0);
        std::vector<std::string> made;
        for (const auto& entry : fs::directory_iterator(here.path())) made.push_back(entry.path().filename());
        EXPECT_EQ(made, std::vector<std::string>{});
    }
}

TEST_F(SettingsTest, LoadsReadsTheStoreOnce) {
    ASSERT_TRUE(Settings::save());
    const int before = store->readCount();
    Settings::loads();
    EXPECT_EQ(store->readCount() - before, 1);
    expectProperty(number("levels", 1));
}

TEST_F(SettingsTest, InterruptedSaveKeepsTheOldSetWhole) {
    const plat::AtomicFile::Fault faults[] = {plat::AtomicFile::Fault::Write, plat::AtomicFile::Fault::Sync,
                                              plat::AtomicFile::Fault::Rename};
    for (auto fault : faults) {
        SCOPED_TRACE(static_cast<int>(fault));
        auto file = fileStore();
        GameVars::resetToLaunch();
        GameVars::score = 3000;
        GameVars::upItem[4] = false;
        ASSERT_TRUE(Settings::save());
        auto before = file->readAll();
        ASSERT_TRUE(before.has_value());

        // A purchase: money spent and the item owned, saved together or not at all.
        GameVars::score = 1000;
        GameVars::upItem[4] = true;
        file->failNextCommitAt(fault);
        EXPECT_FALSE(Settings::save());
        expectProperty(number("score", 1000));  // the record holds what was meant to be written

        auto reopened = std::make_shared<plat::EncryptedFileStore>(folder.string(), "lisselle.test");
        auto after = reopened->readAll();
        ASSERT_TRUE(after.has_value());
        EXPECT_EQ(*after, *before);
    }
}

}  // namespace
