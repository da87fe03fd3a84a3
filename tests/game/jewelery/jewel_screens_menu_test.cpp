// The jewellery menu: the progress copy, the map's lock rule over stored levels, picks, the back key,
// buttons and links, the sound switch, the banner and the house-advert clip.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "AdClip.h"
#include "DressScreensKit.h"
#include "Main.h"
#include "jewelery/MenuSceneJewel.h"
#include "platform/ads/AdClient.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "screens/LevelMap.h"
#include "screens/PromoSpot.h"
#include "screens/ScreenDecor.h"
#include "support/LoopbackServer.h"
#include "support/MemorySecureStore.h"
#include "support/RecordingLinkOpener.h"
#include "utils/BuildSettings.h"
#include "utils/DeviceManager.h"
#include "utils/GameVars.h"
#include "utils/Settings.h"

namespace {

// ASSERT macros work in functions that return void, and this one returns the menu, so the check
// here is an EXPECT. Stored values have to be seeded before the call, since the menu copies them
// as it opens.
MenuSceneJewel& openMenu(DressScreensKit& k) {
    k.go("JewelMenu");
    auto* m = k.scene<MenuSceneJewel>();
    EXPECT_NE(m, nullptr);
    return *m;
}

// Runs the loop until the menu's latest probe has answered (a server on 127.0.0.1 answers it).
void awaitProbes(DressScreensKit& k, MenuSceneJewel& m) {
    // The answer travels over a real socket, so the limit is wall-clock time and not a number of
    // frames. Turning the app's loop is what lets the answer in.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (m.probesAnswered() < m.probesStarted() && std::chrono::steady_clock::now() < deadline) k.h().app().turn();
    // A failure here ends just this helper; the calling test runs on to its own checks.
    ASSERT_EQ(m.probesAnswered(), m.probesStarted());
}

// ---- the lock rule and picks

TEST(JewelMenu, MapLocksByStoredLevelAndPicksOpenLevels) {
    struct Case {
        std::optional<std::string> stored;  // storejewellevel in the store; none = never saved
        int open;
    };
    // Missing, zero, negative and unreadable values all open level 1, and 99 is cut down to 25, so
    // at least one level is open and none beyond the map.
    const std::vector<Case> cases = {{.stored = "1", .open = 1},   {.stored = "5", .open = 5},
                                     {.stored = "25", .open = 25}, {.stored = std::nullopt, .open = 1},
                                     {.stored = "0", .open = 1},   {.stored = "abc", .open = 1},
                                     {.stored = "-3", .open = 1},  {.stored = "99", .open = 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or("missing"));
        DressScreensKit k;
        if (c.stored) k.seed({{"storejewellevel", *c.stored}});
        MenuSceneJewel& m = openMenu(k);
        EXPECT_EQ(GameVars::storejewellevel, c.open);
        k.tap(*m.playOut);
        ASSERT_TRUE(m.levelmappage);
        LevelMap& map = m.map();
        for (int i = 1; i <= LevelMap::kLevels; ++i) {
            // A cell is locked when its number is above the open level. With "5" stored, cells 1
            // to 5 are clear and 6 to 25 carry a padlock and a number faded to 0.7.
            EXPECT_EQ(map.padlock(i)->visible(), i > c.open) << i;
            EXPECT_FLOAT_EQ(map.number(i)->alpha(), i > c.open ? 0.7f : 1.0f) << i;
        }
        // The count is taken once the map is open, so that saves made on the way there are not
        // blamed on the picks.
        const int commits = k.store->commitCount();
        // With level 25 open there is no locked cell left to press, and cell 26 does not exist.
        if (c.open < LevelMap::kLevels) {
            // Press and release are sent apart because the highlight can be seen just between
            // them.
            k.touch(*map.cell(c.open + 1), plat::TouchPhase::Began);
            EXPECT_TRUE(map.highlight(c.open + 1)->visible()) << "a locked cell lights while pressed";
            k.touch(*map.cell(c.open + 1), plat::TouchPhase::Ended);
            EXPECT_FALSE(map.highlight(c.open + 1)->visible());
            ASSERT_NE(map.note(), nullptr);
            EXPECT_EQ(map.note()->text(), "Level Locked");
            EXPECT_EQ(map.note()->color(), ScreenDecor::kJewelInk) << "in the jewellery shop's own ink";
            EXPECT_TRUE(k.commands.empty());
            EXPECT_EQ(k.store->commitCount(), commits) << "a locked level saves nothing";
        }
        // The highest open cell is the edge of the rule: one further was refused above. The tap
        // also shows that a refused pick does not block a good one.
        k.tap(*map.cell(c.open));
        ASSERT_EQ(k.commands, std::vector<std::string>{"JewelGame"});
        // commitsAtCommand holds the number of saves at the moment the command was raised. One
        // more than before means that the save came first, which the next scene relies on if it
        // reads the store.
        EXPECT_EQ(k.commitsAtCommand[0], commits + 1) << "the choice is saved before the command";
        EXPECT_EQ(GameVars::jewellevel, c.open);
        EXPECT_EQ(GameVars::jewellevels, c.open);
        EXPECT_EQ(k.stored("jewellevels"), std::to_string(c.open));
        EXPECT_TRUE(m.left());
        EXPECT_EQ(m.numChildren(), 0) << "the menu cleared itself before the command";
    }
}

TEST(JewelMenu, LevelLockedNoteLastsTwentyFramesFromTheFirstTap) {
    DressScreensKit k;
    MenuSceneJewel& m = openMenu(k);
    k.tap(*m.playOut);
    // Nothing is stored here, so level 1 alone is open and cells 3 and 4 are both locked.
    k.tap(*m.map().cell(3));
    plat::TextField* note = m.map().note();
    // The pointer is kept to tell the same note from a new one with the same text.
    ASSERT_NE(note, nullptr);
    EXPECT_NEAR(note->x(), 198, 0.5);
    EXPECT_NEAR(note->y(), 298, 0.5);
    // The frames add up to 10 + 9 + 1 = 20 from the first tap. If the tap on cell 4 restarted the
    // count, the note would last until frame 30 and the final check would fail.
    k.frames(10);
    k.tap(*m.map().cell(4));
    EXPECT_EQ(m.map().note(), note) << "no second note, no new count";
    k.tap(*m.backBtn1);
    // Closing the map must not take the note with it; the remaining frames run with the map
    // closed.
    EXPECT_FALSE(m.levelmappage);
    k.frames(9);
    EXPECT_NE(m.map().note(), nullptr) << "the note outlives the map";
    k.frames(1);
    EXPECT_EQ(m.map().note(), nullptr);
}

// ---- the progress copy

// A jewellery pick writes every field back as the menu loaded it, the dress shop's too.
TEST(JewelMenu, ChoosingALevelKeepsEveryStoredField) {
    // The values differ from what a missing field would give, so a field that was dropped or reset
    // on the way through the menu shows up. Both shops are included, as a pick saves the whole
    // progress.
    const std::map<std::string, std::string> saved = {
        {"levels", "7"},      {"storelevel", "9"},      {"score", "1234.5"},       {"checkPlayed", "2"},
        {"upItem3", "true"},  {"upUpgrade2", "true"},   {"forMatBig", "2"},        {"forBag1", "2"},
        {"forBag3", "1"},     {"startnewUpgrade", "2"}, {"jewelscore", "640"},     {"storejewellevel", "4"},
        {"jewellevels", "3"}, {"jewelupItem5", "true"}, {"jewelupItem28", "true"}, {"levelOver", "true"},
    };
    DressScreensKit k;
    k.seed(saved);
    MenuSceneJewel& m = openMenu(k);
    EXPECT_EQ(GameVars::jewellevel, 3);
    EXPECT_EQ(GameVars::level, 7);
    // The dress shop's score is 1234.5 and the jewellery money 640. cash must take the second, or
    // the jewellery level would start with the other shop's money.
    EXPECT_EQ(GameVars::cash, 640) << "the money of a jewellery level";
    EXPECT_EQ(GameVars::score, 1234.5);
    k.tap(*m.playOut);
    // Level 2 lies below the stored 4, so it is open, and it differs from the stored 3, so the
    // change can be seen.
    k.tap(*m.map().cell(2));
    ASSERT_EQ(k.commands, std::vector<std::string>{"JewelGame"});
    for (const auto& [field, value] : saved) {
        // This field is the one the pick changes; it is checked on its own after the loop.
        if (field == "jewellevels") continue;
        EXPECT_EQ(k.stored(field), value) << field;
    }
    EXPECT_EQ(k.stored("jewellevels"), "2");
}

TEST(JewelMenu, CopyTakesDefaultsForMissingAndBadValues) {
    // field is a function and not a value, because the table is built before the menu has copied
    // the store.
    struct Case {
        const char* key;
        std::optional<std::string> stored;
        std::function<std::string()> field;  // the field as text
        std::string expected;
    };
    // The lambda keeps a reference to the global itself, so the number is read when field() is
    // called, after the menu has opened. A local variable passed here would have to outlive the
    // table.
    auto num = [](const auto& f) { return [&f] { return Settings::numberText(f); }; };
    auto flag = [](const bool& f) { return [&f] { return std::string(f ? "true" : "false"); }; };
    // Two kinds of repair are told apart. Levels are moved to the nearest end of their range: 0
    // becomes 1 and 31 becomes 25. Choices and money fall back to a default instead: a forFlower
    // of 7 becomes 0, as do negative money, text and 1e999, which is too large for a double.
    const std::vector<Case> cases = {
        {.key = "jewelscore", .stored = std::nullopt, .field = num(GameVars::jewelscore), .expected = "0"},
        {.key = "jewelscore", .stored = "-5", .field = num(GameVars::jewelscore), .expected = "0"},
        {.key = "jewelscore", .stored = "a lot", .field = num(GameVars::jewelscore), .expected = "0"},
        {.key = "jewelscore", .stored = "2.5", .field = num(GameVars::jewelscore), .expected = "2.5"},
        {.key = "score", .stored = "1e999", .field = num(GameVars::gamescore), .expected = "0"},
        {.key = "jewellevels", .stored = "0", .field = num(GameVars::jewellevel), .expected = "1"},
        {.key = "jewellevels", .stored = "12", .field = num(GameVars::jewellevel), .expected = "12"},
        {.key = "storejewellevel", .stored = "0", .field = num(GameVars::storejewellevel), .expected = "1"},
        {.key = "storelevel", .stored = "31", .field = num(GameVars::storelevel), .expected = "25"},
        {.key = "checkPlayed", .stored = "0", .field = num(GameVars::checkPlayed), .expected = "1"},
        {.key = "checkPlayed", .stored = std::nullopt, .field = num(GameVars::checkPlayed), .expected = "1"},
        {.key = "forMatBig", .stored = "0", .field = num(GameVars::forMatBig), .expected = "0"},
        {.key = "forFlower", .stored = "7", .field = num(GameVars::forFlower), .expected = "0"},
        {.key = "forBag1",
         .stored = std::nullopt,
         .field = num(GameVars::forBag[1]),
         .expected = "0"},  // a missing choice reads as a stored 0
        {.key = "jewelupItem7", .stored = "maybe", .field = flag(GameVars::jewelupItem[7]), .expected = "false"},
        {.key = "jewelupItem7", .stored = "true", .field = flag(GameVars::jewelupItem[7]), .expected = "true"},
        {.key = "upUpgrade14", .stored = std::nullopt, .field = flag(GameVars::upUpgrade[14]), .expected = "false"},
        {.key = "levelOver",
         .stored = std::nullopt,
         .field = flag(GameVars::levelOver),
         .expected = "true"},  // left as it was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.stored.value_or("missing"));
        DressScreensKit k;
        // true is set on purpose: a missing levelOver has to leave the field alone, and a reset to
        // false could not be seen if it were false already.
        GameVars::levelOver = true;
        if (c.stored) k.seed({{c.key, *c.stored}});
        openMenu(k);
        EXPECT_EQ(c.field(), c.expected);
    }
}

// ---- back key, buttons, links and the sound switch

TEST(JewelMenu, WaysOutAndLinks) {
    // Empty commands mean that the menu is still on the screen, and the loop below uses that to
    // decide whether its layout can be checked.
    struct Case {
        const char* name;
        std::function<void(DressScreensKit&, MenuSceneJewel&)> act;
        std::vector<std::string> commands = {};
        std::vector<std::string> links = {};
        bool mapOpen;
    };
    const std::string store = BuildSettings::storeLink(), social = BuildSettings::socialLink();
    // The cases with one and two back keys belong together: the first press closes the map without
    // a command, and the second leaves for the main menu.
    const std::vector<Case> cases = {
        {.name = "back key", .act = [](auto& k, auto&) { k.back(); }, .commands = {"MainMenu"}, .mapOpen = false},
        {.name = "Back",
         .act = [](auto& k, auto& m) { k.tap(*m.backBtn); },
         .commands = {"MainMenu"},
         .mapOpen = false},
        {.name = "Help",
         .act = [](auto& k, auto& m) { k.tap(*m.helpOut); },
         .commands = {"JewelHelp"},
         .mapOpen = false},
        {.name = "back key on the map",
         .act =
             [](auto& k, auto& m) {
                 k.tap(*m.playOut);
                 k.back();
             },
         .mapOpen = false},
        {.name = "back key twice on the map",
         .act =
             [](auto& k, auto& m) {
                 k.tap(*m.playOut);
                 k.back();
                 k.back();
             },
         .commands = {"MainMenu"},
         .mapOpen = false},
        {.name = "map's Back",
         .act =
             [](auto& k, auto& m) {
                 k.tap(*m.playOut);
                 k.tap(*m.backBtn1);
             },
         .mapOpen = false},
        {.name = "Play", .act = [](auto& k, auto& m) { k.tap(*m.playOut); }, .mapOpen = true},
        {.name = "store", .act = [](auto& k, auto& m) { k.tap(*m.googleplayBtn); }, .links = {store}, .mapOpen = false},
        {.name = "more games", .act = [](auto& k, auto& m) { k.tap(*m.mbBtn); }, .links = {store}, .mapOpen = false},
        {.name = "map's more games",
         .act =
             [](auto& k, auto& m) {
                 k.tap(*m.playOut);
                 k.tap(*m.mbBtn1);
             },
         .links = {store},
         .mapOpen = true},
        {.name = "social", .act = [](auto& k, auto& m) { k.tap(*m.fbBtn); }, .links = {social}, .mapOpen = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DressScreensKit k;
        MenuSceneJewel& m = openMenu(k);
        c.act(k, m);
        EXPECT_EQ(k.commands, c.commands);
        std::vector<std::string> links;
        // An address that is empty in the build settings is not expected to be opened, so the
        // cases hold with or without configured links.
        for (const auto& l : c.links)
            if (!l.empty()) links.push_back(l);
        EXPECT_EQ(k.links->opened(), links);
        // A menu that has left has cleared its children, so the layout is checked just for the
        // cases that stay.
        if (!c.commands.empty()) continue;
        EXPECT_EQ(m.levelmappage, c.mapOpen);
        EXPECT_EQ(m.playOut->visible(), !c.mapOpen);
        EXPECT_EQ(m.map().opened(), c.mapOpen);
        for (const auto& p : m.menuPictures()) EXPECT_EQ(p->visible(), !c.mapOpen) << p->name();
        // One box serves both views. Closed it stands at 120 with scales 1.0 and 1.2, and with the
        // map open at 50 with 1.7 and 1.18. Closing the map must put all three values back.
        EXPECT_NEAR(m.box()->x(), c.mapOpen ? 50 : 120, 0.5) << "the box is the map's panel";
        EXPECT_FLOAT_EQ(m.box()->scaleX(), c.mapOpen ? 1.7f : 1.0f);
        EXPECT_FLOAT_EQ(m.box()->scaleY(), c.mapOpen ? 1.18f : 1.2f);
    }
}

TEST(JewelMenu, SoundSwitchTwiceReturnsToTheFirstPicture) {
    DressScreensKit k;
    MenuSceneJewel& m = openMenu(k);
    // The name is read through soundOut on each call, so the check still holds if the switch puts
    // another button in its place.
    auto picture = [&] { return m.soundOut->name(); };
    // The picture is the "soundoff" one while the sound is on, and the other way round after a
    // tap.
    EXPECT_EQ(picture(), "jewelsoundoff_0001");
    k.tap(*m.soundOut);
    EXPECT_FALSE(Main::soundOn);
    EXPECT_EQ(picture(), "jewelsoundon_0001");
    k.tap(*m.soundOut);
    EXPECT_TRUE(Main::soundOn);
    EXPECT_EQ(picture(), "jewelsoundoff_0001");
    EXPECT_NEAR(m.soundOut->y(), 190, 0.5) << "in the same place";
}

// ---- banners and the house-advert clip

TEST(JewelMenu, EachMapOpeningAsksForABannerAndAClosingAfterItsReceiptRemovesIt) {
    DressScreensKit k;
    MenuSceneJewel& m = openMenu(k);
    EXPECT_EQ(m.ads(), nullptr) << "no advertising before the map opens";
    // Several rounds show that a closed banner does not keep the next opening from getting its
    // own.
    for (int round = 0; round < 3; ++round) {
        k.tap(*m.playOut);
        ASSERT_NE(m.ads(), nullptr);
        EXPECT_EQ(m.ads()->bannerUnitId(), BuildSettings::bannerUnitId());
        // The receipt comes some frames after the request, and bannerAd turns true with it. That
        // flag is what the closing below goes by.
        k.frames(2);
        EXPECT_TRUE(m.bannerAd);
        EXPECT_TRUE(m.ads()->bannerShowing());
        k.tap(*m.backBtn1);
        EXPECT_FALSE(m.bannerAd);
        EXPECT_FALSE(m.ads()->bannerShowing());
    }
    // Closed before the receipt: the banner still comes, and the next closing takes it away.
    k.tap(*m.playOut);
    // No frame runs between opening and closing, so the receipt is still out and there is no
    // banner to remove yet.
    k.tap(*m.backBtn1);
    k.frames(2);
    EXPECT_TRUE(m.ads()->bannerShowing());
    // Opening and closing once more, now with frames for the receipt in between, clears the banner
    // left over from the early closing.
    k.tap(*m.playOut);
    k.frames(2);
    k.tap(*m.backBtn1);
    EXPECT_FALSE(m.ads()->bannerShowing());
    // The client is held here so that it can still be asked after the menu has let it go.
    auto ads = m.ads();
    k.tap(*m.backBtn);
    EXPECT_TRUE(ads->disposed());
}

TEST(JewelMenu, ReachableProbeShowsTheClipOnlyWhileTheMapIsClosed) {
    // x is given for a stage 480 wide and scaled to the real width below.
    struct Case {
        int dpi;
        double x;
    };
    for (const Case& c :
         {Case{.dpi = DeviceManager::usesXhdpi, .x = 35}, Case{.dpi = DeviceManager::usesMdpi, .x = 30}}) {
        SCOPED_TRACE(c.dpi);
        // The server is declared before the kit and therefore destroyed after it, so it is there
        // for as long as the menu may ask.
        testsupport::LoopbackServer server;
        server.route("/probe", 200, "ok");
        const ScreenClass screen =
            c.dpi == DeviceManager::usesXhdpi ? ScreenClass{c.dpi, 1024, 768, "1024x768"} : kDesignClass;
        DressScreensKit k(nullptr, screen);
        // The address must be set before the menu opens, because opening it already starts the
        // first probe.
        Main::setProbeAddress(server.url("/probe"));
        MenuSceneJewel& m = openMenu(k);
        awaitProbes(k, m);
        EXPECT_TRUE(MenuSceneJewel::netInfo);
        EXPECT_TRUE(Main::addPromo->visible());
        // On the screen 1024 wide, 35 becomes 35 * 1024 / 480, about 74.7 stage pixels.
        EXPECT_FLOAT_EQ(*PromoSpot::state().x, static_cast<float>(c.x * DeviceManager::GameWidth() / 480));
        EXPECT_FLOAT_EQ(Main::addPromo->scaleX(), 0.5f);
        k.tap(*m.playOut);
        EXPECT_FALSE(Main::addPromo->visible()) << "the map hides the clip";
        k.tap(*m.backBtn1);
        // The earlier answer is not reused: closing the map starts a second probe, and the clip
        // waits for that one.
        EXPECT_FALSE(Main::addPromo->visible()) << "until the new probe answers";
        EXPECT_EQ(m.probesStarted(), 2);
        awaitProbes(k, m);
        EXPECT_TRUE(Main::addPromo->visible());
        k.tap(*m.backBtn);
        EXPECT_FALSE(Main::addPromo->visible()) << "leaving hides the clip";
    }
}

// An empty probe address answers "unreachable" on a later loop turn: a probe started by the
// last closing of the map is still out when the menu leaves, and its answer is dropped.
TEST(JewelMenu, ProbeStillOutWhenTheMenuLeavesIsDropped) {
    DressScreensKit k;
    MenuSceneJewel& m = openMenu(k);
    const auto keep = Game::scene;  // the menu outlives its leaving for the checks below
    // These frames let the first probe answer, so the later count of 1 can be told from a menu
    // that got no answer at all.
    k.frames(2);
    EXPECT_EQ(m.probesAnswered(), 1);
    k.tap(*m.playOut);
    k.tap(*m.backBtn1);
    // The menu leaves before another frame has run, which is what keeps the second probe
    // unanswered at that moment.
    k.tap(*m.backBtn);
    k.frames(3);
    EXPECT_EQ(m.probesStarted(), 2);
    // Two probes were started and one was counted: the answer that came after the leaving did not
    // reach the menu, though keep still holds it alive.
    EXPECT_EQ(m.probesAnswered(), 1);
}

}  // namespace
