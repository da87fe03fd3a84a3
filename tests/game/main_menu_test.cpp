// The top menu, headless with the real media: its screen, the saved-progress copy, buttons, probe and exit dialog.
#include "AdClip.h"
#include "AssetsManager.h"
#include "Game.h"
#include "Main.h"
#include "MainMenu.h"
#include "events/GameEvent.h"
#include "platform/app/Harness.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/net/CurlHttp.h"
#include "platform/store/EncryptedFileStore.h"
#include "platform/store/JsonRecordStore.h"
#include "support/FakeAudio.h"
#include "support/FileBytes.h"
#include "support/LoopbackReply.h"
#include "support/LoopbackServer.h"
#include "support/MemoryRecordStore.h"
#include "support/MemorySecureStore.h"
#include "support/PictureBytes.h"
#include "support/RecordingLinkOpener.h"
#include "support/TempDir.h"
#include "utils/DeviceManager.h"
#include "utils/GameVars.h"
#include "utils/LocalStorage.h"
#include "utils/Settings.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using testsupport::LoopbackServer;

using testsupport::answer;

// Runs the real menu and media against a loopback server and in-memory stores. Most of what SetUp
// installs is static and outlives a test, so TearDown has to take it back, or the next test would
// start with this one's menu state, stores and clip.
class MainMenuTest : public ::testing::Test {
protected:
    // Declared first and so destroyed last: http is built on this app's completions, and members
    // are destroyed in reverse order.
    plat::Harness harness;  // 800 x 480, the desktop's screen class
    LoopbackServer server;
    std::shared_ptr<plat::CurlHttp> http = std::make_shared<plat::CurlHttp>(harness.app().completions());
    std::shared_ptr<plat::RecordingLinkOpener> opener = std::make_shared<plat::RecordingLinkOpener>();
    std::shared_ptr<plat::FakeAudio> audio = std::make_shared<plat::FakeAudio>();
    // Tests fill its entries before opening the menu and read its commit count afterwards to show
    // that nothing was saved.
    std::shared_ptr<plat::MemorySecureStore> store = std::make_shared<plat::MemorySecureStore>();
    std::shared_ptr<plat::MemoryRecordStore> records = std::make_shared<plat::MemoryRecordStore>();
    // Stands in for the game's router as the menu's parent and collects the commands that the menu
    // raises.
    std::shared_ptr<plat::Sprite> root = std::make_shared<plat::Sprite>();
    // Null until openMenu. Tests that open several menus remove and reset each one before the
    // next.
    std::shared_ptr<MainMenu> menu;
    std::vector<std::string> commands;

    void SetUp() override {
        GameVars::resetToLaunch();
        Settings::progressObject.clear();
        Settings::setStore(store);
        LocalStorage::setRecordStore(records);
        plat::Http::install(http);
        plat::LinkOpener::install(opener);
        // Names under .invalid are reserved and never resolve, and the opener only records what it
        // is given, so a tap cannot reach a real page.
        MainMenu::setLinks("https://store.invalid/dev?id=lisselle", "https://social.invalid/lisselle");
        // The route has to stand before a menu opens, because opening it sends the probe.
        server.route("/probe", answer(200, "ok"));
        Main::setProbeAddress(server.url("/probe"));
        Main::soundOn = true;
        DeviceManager::overrideProfile(DeviceManager::loadDesktopDefaults());  // the harness's 800 x 480
        // Clears what an earlier test may have loaded; the audio and the media folder are then set
        // before the atlas starts to load.
        AssetsManager::reset();
        AssetsManager::setAudio(audio);
        AssetsManager::setMediaDir(LISSELLE_MEDIA_DIR);
        AssetsManager::initialiseAtlas();
        // The sheets load on a worker: run loop turns, without frames, until they are in.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!AssetsManager::initialised() && std::chrono::steady_clock::now() < deadline) harness.app().turn();
        // A fatal failure in SetUp skips the test's body but still runs TearDown, which is why
        // TearDown checks that the clip exists before detaching it.
        ASSERT_TRUE(AssetsManager::initialised());
        // The clip as start-up leaves it: hidden on the native layer, its banner in.
        server.route("/md.request.php",
                     answer(200, "x-qz-" + server.url("/click?id=1") + "-qz-" + server.url("/banner.png")));
        server.route("/banner.png", answer(200, pngBanner()));
        Main::addPromo = std::make_shared<AdClip>(
            AdClip::Config{server.url(""), AdClip::kDefaultSiteId, AdClip::kDefaultDeviceId}, http, opener);
        // Hidden at the start, so a test that finds the clip visible knows that the menu showed
        // it.
        Main::addPromo->setVisible(false);
        // A recognisable height that the menu is expected to leave alone; the reachable-probe test
        // reads it back.
        Main::addPromo->setY(8);
        harness.overlay().addChild(Main::addPromo);
        // The cast relies on events of this type being GameEvents. Listening on the parent also
        // catches what a menu raises while it clears itself.
        root->addEventListener(GameEvent::CONTROL_TYPE,
                               [this](plat::Event& e) { commands.push_back(static_cast<GameEvent&>(e).command); });
        harness.stage().addChild(root);
        // Lets the clip's reply and then its banner come in, so no request of the clip's is left
        // to mix with those a test counts.
        settle();
    }
    void TearDown() override {
        // The menu goes first, while the services it uses are still installed.
        menu.reset();
        root->removeFromParent(true);
        if (Main::addPromo) Main::addPromo->removeFromParent(true);
        Main::addPromo.reset();
        Main::setProbeAddress(std::nullopt);
        MainMenu::setLinks(std::nullopt, std::nullopt);
        plat::Http::install(nullptr);
        plat::LinkOpener::install(nullptr);
        Settings::setStore(nullptr);
        LocalStorage::setRecordStore(nullptr);
        // This board is static and belongs to the record store just taken away.
        LocalStorage::scoreBoard.reset();
        AssetsManager::reset();
        GameVars::resetToLaunch();
        Main::soundOn = true;
    }

    static std::string pngBanner() { return testsupport::pngBytes(320, 50, 0xd02090); }

    // Waits for the network and then steps one frame, four times over, because handling one reply
    // can start another request, as the clip does with its banner. On a timeout the ASSERT leaves
    // only this function; the test goes on and is marked as failed.
    void settle() {
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(http->waitIdle());
            harness.stepFrames(1);
        }
    }
    // On return the probe has been answered or has failed and the frames that handle the result
    // have run. This never settles while the server holds back an answer.
    void openMenu() {
        menu = std::make_shared<MainMenu>();
        root->addChild(menu);
        settle();
    }
    // Gives null both without a menu and without such a child, so a test can ask for a piece's
    // absence in the same way as for its presence.
    std::shared_ptr<plat::DisplayObject> piece(const std::string& name) const {
        return menu ? menu->childByName(name) : nullptr;
    }
    // Taps the middle of the piece's bounds, taken before the tap because the tap may remove the
    // piece. Visibility is not checked, so a hidden piece can be tapped to show that it does
    // nothing.
    void tapPiece(const std::string& name) {
        auto p = piece(name);
        ASSERT_NE(p, nullptr) << name;
        const plat::Rect r = p->bounds(nullptr);
        harness.tap(r.x + r.width / 2, r.y + r.height / 2);
        settle();
    }
    // Counts since the server started, not since the last menu opened. Only requests whose path
    // starts with /probe count, which leaves out those of the clip.
    int probes() const {
        int n = 0;
        for (const auto& r : server.requests()) n += r.rfind("/probe", 0) == 0;
        return n;
    }
};

TEST_F(MainMenuTest, ScreenIsBuiltBackToFrontFromTheAtlas) {
    openMenu();
    // For a button, up and down name the two states; a row without down is expected to be a plain
    // image with up as its texture.
    struct Element {
        const char* name;
        const char* up;
        const char* down = nullptr;  // buttons only
        float scaleX, scaleY;
    };
    const Element screen[] = {
        {.name = "jewelmenu_bg", .up = "jewelmenu_bg", .scaleX = 1, .scaleY = 1},
        {.name = "jewelmenu_curtain_01", .up = "jewelmenu_curtain_01", .scaleX = 1, .scaleY = 1},
        {.name = "jewelmenu_box", .up = "jewelmenu_box", .scaleX = 1, .scaleY = 1.2f},
        {.name = "menu_dress", .up = "menu_dress", .scaleX = 1, .scaleY = 1},
        {.name = "jewelmenu_bgsand2", .up = "jewelmenu_bgsand2", .scaleX = 1, .scaleY = 1},
        {.name = "jewelmenutitle_lisselle", .up = "jewelmenutitle_lisselle", .scaleX = 1, .scaleY = 1},
        {.name = "weddingdress_0001",
         .up = "weddingdress_0001",
         .down = "weddingdress_0002",
         .scaleX = 1.2f,
         .scaleY = 1.2f},
        {.name = "jewlery_0001", .up = "jewlery_0001", .down = "jewlery_0002", .scaleX = 1.2f, .scaleY = 1.2f},
        {.name = "jewelsoundoff_0001",
         .up = "jewelsoundoff_0001",
         .down = "jewelsoundoff_0002",
         .scaleX = 1.2f,
         .scaleY = 1.2f},
        {.name = "created by morvane", .up = "created by morvane", .scaleX = 1, .scaleY = 1},
        {.name = "googleplay", .up = "googleplay", .down = "googleplay_over", .scaleX = 0.7f, .scaleY = 0.7f},
        {.name = "facebook", .up = "facebook", .down = "facebook_over", .scaleX = 0.7f, .scaleY = 0.7f},
    };
    // Fatal on purpose: the loop runs over the menu's children and indexes the table with the same
    // number, so a surplus child would read past its end.
    ASSERT_EQ(menu->numChildren(), static_cast<int>(std::size(screen)));
    for (int i = 0; i < menu->numChildren(); ++i) {
        const Element& e = screen[i];
        SCOPED_TRACE(e.name);
        // Children are compared by position, and a later child is drawn over an earlier one, so
        // this checks the layering as well as the names.
        auto child = menu->childAt(i);
        EXPECT_EQ(child->name(), e.name);
        EXPECT_FLOAT_EQ(child->scaleX(), e.scaleX);
        EXPECT_FLOAT_EQ(child->scaleY(), e.scaleY);
        EXPECT_TRUE(AssetsManager::hasTexture(e.up));
        if (e.down) {
            auto button = std::dynamic_pointer_cast<plat::Button>(child);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->upState(), AssetsManager::getTexture(e.up));
            EXPECT_EQ(button->downState(), AssetsManager::getTexture(e.down));
        } else {
            auto image = std::dynamic_pointer_cast<plat::Image>(child);
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->texture(), AssetsManager::getTexture(e.up));
        }
    }
    // The backdrop covers the stage; the three box buttons stand in one column inside the box.
    EXPECT_FLOAT_EQ(piece("jewelmenu_bg")->width(), 800);
    const plat::Rect box = piece("jewelmenu_box")->bounds(nullptr);
    // Starts above the stage so that the first button passes. After that each top must lie
    // strictly below the previous bottom, which rules out overlaps as well as a wrong order.
    float lastY = -1;
    for (const char* name : {"weddingdress_0001", "jewlery_0001", "jewelsoundoff_0001"}) {
        const plat::Rect b = piece(name)->bounds(nullptr);
        EXPECT_GE(b.x, box.x);
        EXPECT_LE(b.right(), box.right());
        EXPECT_GT(b.y, lastY);
        lastY = b.bottom();
    }
    EXPECT_LE(lastY, box.bottom());
}

TEST_F(MainMenuTest, CopiesTheSavedProgressWithItsOwnDefaults) {
    // A row's check runs after the menu has opened over its stored entries and reads the results
    // from the static GameVars.
    struct Case {
        const char* title;
        std::map<std::string, std::string> stored = {};
        std::function<void()> check;
    };
    using G = GameVars;
    const Case cases[] = {
        {.title = "fresh install",
         .check =
             [] {
                 EXPECT_EQ(G::level, 1);
                 EXPECT_EQ(G::jewellevel, 1);
                 EXPECT_EQ(G::storelevel, 1);
                 EXPECT_EQ(G::storejewellevel, 1);
                 EXPECT_EQ(G::checkPlayed, 1);
                 EXPECT_EQ(G::jewelscore, 0);
                 EXPECT_FALSE(G::upItem[7]);
                 EXPECT_FALSE(G::upUpgrade[14]);
                 EXPECT_FALSE(G::jewelupItem[28]);
                 EXPECT_FALSE(G::newUpgrade);
                 EXPECT_EQ(G::startnewUpgrade, 0);
                 // A choice that was never stored is expected as 0, whereas levels without an
                 // entry start at 1.
                 EXPECT_EQ(G::forBag[1], 0);  // a missing choice reads back as a present 0
                 EXPECT_TRUE(G::levelOver);
                 EXPECT_EQ(G::score, 0);
                 EXPECT_EQ(G::levels, 1);
             }},
        {.title = "stored zeros",
         .stored = {{"Lissellestorelevel", "0"},
                    {"LisselleforMatBig", "0"},
                    {"Lissellelevels", "0"},
                    {"LissellecheckPlayed", "0"}},
         .check =
             [] {
                 // A stored 0 lies below the lowest level and becomes 1, but it is a valid choice
                 // for forMatBig and stays 0.
                 EXPECT_EQ(G::storelevel, 1);
                 EXPECT_EQ(G::forMatBig, 0);
                 EXPECT_EQ(G::level, 1);
                 EXPECT_EQ(G::checkPlayed, 1);
             }},
        {.title = "a saved game",
         .stored = {{"Lissellelevels", "7.9"},
                    {"Lissellejewellevels", "12"},
                    {"Lissellejewelscore", "2.5"},
                    {"Lissellescore", "900"},
                    {"Lissellestorelevel", "8"},
                    {"LisselleupUpgrade3", "true"},
                    {"LissellejewelupItem9", "true"},
                    {"LisselleforBag1", "2"},
                    {"LissellestartnewUpgrade", "2"},
                    {"LissellelevelOver", "false"}},
         .check =
             [] {
                 // The stored text 7.9 loses its fraction, as levels are whole numbers, while the
                 // score of 2.5 below keeps its own.
                 EXPECT_EQ(G::level, 7);
                 EXPECT_EQ(G::jewellevel, 12);
                 EXPECT_EQ(G::jewelscore, 2.5);
                 EXPECT_EQ(G::score, 0);  // the shop menus copy the money
                 EXPECT_EQ(G::storelevel, 8);
                 EXPECT_TRUE(G::upUpgrade[3]);
                 EXPECT_TRUE(G::jewelupItem[9]);
                 EXPECT_EQ(G::forBag[1], 2);
                 EXPECT_EQ(G::startnewUpgrade, 2);
                 // The stored value is false, yet the menu sets this to true whatever the save
                 // says.
                 EXPECT_TRUE(G::levelOver);
             }},
        {.title = "damaged values",
         .stored = {{"Lissellelevels", "seven"},
                    {"Lissellestorelevel", "99"},
                    {"Lissellejewelscore", "-40"},
                    {"LisselleforFlower", "7"},
                    {"LisselleupItem1", "yes"},
                    {"LissellejewelupItem2", "1e999"}},
         .check =
             [] {
                 EXPECT_EQ(G::level, 1);
                 // A level above the range is pulled to its upper end, so 99 becomes 25, while
                 // text that is no number falls back to 1.
                 EXPECT_EQ(G::storelevel, 25);
                 EXPECT_EQ(G::jewelscore, 0);
                 // A choice out of range is not pulled to the nearest one: 7 becomes 0.
                 EXPECT_EQ(G::forFlower, 0);
                 // Just the word true was seen to switch an item on; neither yes nor the
                 // overflowing number 1e999 does.
                 EXPECT_FALSE(G::upItem[1]);
                 EXPECT_FALSE(G::jewelupItem[2]);
             }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        GameVars::resetToLaunch();
        // Set after the reset to a value that no row stores, so any write by the menu's copy would
        // show. The saved jewel level goes to jewellevel, a different variable.
        GameVars::jewellevels = 4;
        Settings::progressObject.clear();
        // Replaces all entries, so nothing from the row before remains, and does so before the
        // menu opens because that is when they are read.
        store->entries() = c.stored;
        openMenu();
        c.check();
        EXPECT_EQ(GameVars::jewellevels, 4);  // the copy leaves it alone
        // The same total in every round: opening the menu again adds nothing to the board.
        EXPECT_EQ(LocalStorage::scoreBoard->total(), 10);
        menu->removeFromParent(true);
        menu.reset();
    }
    EXPECT_EQ(store->commitCount(), 0);  // the top menu never saves
}

TEST_F(MainMenuTest, SoundButtonSwitchesSoundAndMusic) {
    openMenu();
    AssetsManager::startMusic();
    ASSERT_TRUE(AssetsManager::musicStarted());
    // Index and place are noted before the tap, since the tap swaps the button for another one
    // that has to take over both its layer and its position.
    const int index = menu->childIndex(piece("jewelsoundoff_0001").get());
    const plat::Rect place = piece("jewelsoundoff_0001")->bounds(nullptr);

    tapPiece("jewelsoundoff_0001");
    EXPECT_FALSE(Main::soundOn);
    EXPECT_FALSE(AssetsManager::musicStarted());
    ASSERT_NE(piece("jewelsoundon_0001"), nullptr);
    EXPECT_EQ(piece("jewelsoundoff_0001"), nullptr);
    EXPECT_EQ(menu->childIndex(piece("jewelsoundon_0001").get()), index);
    EXPECT_FLOAT_EQ(piece("jewelsoundon_0001")->bounds(nullptr).x, place.x);

    // Empties the log so that its last entry can only come from the tap that follows.
    audio->clear();
    tapPiece("jewelsoundon_0001");
    EXPECT_TRUE(Main::soundOn);
    EXPECT_TRUE(AssetsManager::musicStarted());
    ASSERT_FALSE(audio->log().empty());
    EXPECT_EQ(audio->log().back().rfind("music ", 0), 0u);  // started again from its beginning
    EXPECT_NE(piece("jewelsoundoff_0001"), nullptr);
    EXPECT_TRUE(commands.empty());
}

TEST_F(MainMenuTest, ShopButtonsClearTheMenuAndRaiseTheirCommand) {
    const std::pair<const char*, const char*> cases[] = {{"weddingdress_0001", "Menu"}, {"jewlery_0001", "JewelMenu"}};
    for (const auto& [button, command] : cases) {
        SCOPED_TRACE(command);
        commands.clear();
        openMenu();
        ASSERT_TRUE(Main::addPromo->visible());
        // A tween still running when the button is tapped. It has to leave the juggler with its
        // piece, or the juggler would go on animating something that is no longer in the menu.
        auto tween = harness.juggler().tween(piece("menu_dress"), 5);
        tapPiece(button);
        // Comparing the whole list also catches a command that is raised twice.
        EXPECT_EQ(commands, std::vector<std::string>{command});
        EXPECT_EQ(menu->numChildren(), 0);
        EXPECT_FALSE(Main::addPromo->visible());
        EXPECT_FALSE(harness.juggler().contains(tween.get()));
        menu->removeFromParent(true);
        menu.reset();
    }
}

TEST_F(MainMenuTest, LinksOpenTheirSettings) {
    openMenu();
    tapPiece("googleplay");
    tapPiece("facebook");
    EXPECT_EQ(opener->opened(),
              (std::vector<std::string>{"https://store.invalid/dev?id=lisselle", "https://social.invalid/lisselle"}));
    EXPECT_TRUE(commands.empty());
}

TEST_F(MainMenuTest, ReachableProbeShowsTheClipAtTheMenusPlace) {
    openMenu();
    EXPECT_EQ(probes(), 1);
    EXPECT_TRUE(MainMenu::netInfo);
    ASSERT_TRUE(Main::addPromo->visible());
    // At x 400, moved left as far as its 320 x 50 picture at half scale needs to stay on the screen.
    EXPECT_FLOAT_EQ(Main::addPromo->x(),
                    std::min(static_cast<float>(AssetsManager::convertWidth(400)), 800.0f - 320 * 0.5f));
    EXPECT_FLOAT_EQ(Main::addPromo->scaleX(), 0.5f);
    EXPECT_FLOAT_EQ(Main::addPromo->y(), 8);  // left where the last scene put it
}

TEST_F(MainMenuTest, OfflineTheClipNeverShows) {
    // The first value is an empty address. The second points at a loopback port where no server is
    // expected, so the connection fails without leaving the machine.
    for (const char* address : {"", "http://127.0.0.1:1/probe"}) {
        SCOPED_TRACE(address);
        Main::setProbeAddress(address);
        openMenu();
        // Thirty rounds of four frames give 120 frames in which a clip shown late would be
        // noticed.
        for (int i = 0; i < 30; ++i) settle();
        EXPECT_FALSE(MainMenu::netInfo);
        EXPECT_FALSE(Main::addPromo->visible());
        menu->removeFromParent(true);
        menu.reset();
    }
}

TEST_F(MainMenuTest, BackKeyOpensTheExitDialogOnceAndNoGoesBack) {
    openMenu();
    // The count before the dialog serves twice: three pieces more while it is open, and the same
    // number again once it has closed.
    const int menuPieces = menu->numChildren();
    menu->tryExit();
    EXPECT_TRUE(menu->exitShown());
    EXPECT_FALSE(Main::addPromo->visible());
    for (const char* hidden : {"menu_dress", "jewelmenu_bgsand2", "jewelmenutitle_lisselle", "weddingdress_0001",
                               "jewlery_0001", "jewelsoundoff_0001", "created by morvane", "googleplay", "facebook"})
        EXPECT_FALSE(piece(hidden)->visible()) << hidden;
    for (const char* shown :
         {"jewelmenu_bg", "jewelmenu_curtain_01", "jewelmenu_box", "exitgame", "jewelyes_0001", "jewelno_0001"})
        EXPECT_TRUE(piece(shown) && piece(shown)->visible()) << shown;
    // The box is reshaped for the dialog, wider and lower than in the menu; No has to give it back
    // its 1 by 1.2.
    EXPECT_FLOAT_EQ(piece("jewelmenu_box")->scaleX(), 1.3f);
    EXPECT_FLOAT_EQ(piece("jewelmenu_box")->scaleY(), 0.7f);
    const plat::Rect yes = piece("jewelyes_0001")->bounds(nullptr);
    const plat::Rect no = piece("jewelno_0001")->bounds(nullptr);
    EXPECT_LT(yes.right(), no.x);

    menu->tryExit();  // a second press changes nothing
    // The three are the exitgame picture, Yes and No. A second dialog built over the first would
    // make it six.
    EXPECT_EQ(menu->numChildren(), menuPieces + 3);
    tapPiece("jewlery_0001");  // hidden: nothing but Yes and No acts
    EXPECT_TRUE(commands.empty());

    tapPiece("jewelno_0001");
    EXPECT_FALSE(menu->exitShown());
    EXPECT_EQ(menu->numChildren(), menuPieces);
    EXPECT_EQ(piece("exitgame"), nullptr);
    EXPECT_FLOAT_EQ(piece("jewelmenu_box")->scaleX(), 1);
    EXPECT_FLOAT_EQ(piece("jewelmenu_box")->scaleY(), 1.2f);
    for (int i = 0; i < menu->numChildren(); ++i) EXPECT_TRUE(menu->childAt(i)->visible());
    // The first probe belongs to the opening of the menu, the second to the closing of the dialog.
    // tapPiece has settled, so its answer is already in.
    EXPECT_EQ(probes(), 2);  // a new probe, which shows the clip again
    EXPECT_TRUE(Main::addPromo->visible());

    // Opening the dialog again shows that closing it left no state behind that would block it.
    menu->tryExit();
    EXPECT_TRUE(menu->exitShown());
    EXPECT_FALSE(harness.app().quitRequested());
}

TEST_F(MainMenuTest, YesQuitsWithoutSaving) {
    openMenu();
    menu->tryExit();
    tapPiece("jewelyes_0001");
    EXPECT_TRUE(harness.app().quitRequested());
    EXPECT_EQ(menu->numChildren(), 0);
    EXPECT_FALSE(Main::addPromo->visible());
    // Leaving through Yes writes nothing to the store; the commit count covers the whole test from
    // SetUp on.
    EXPECT_EQ(store->commitCount(), 0);
    EXPECT_TRUE(commands.empty());
}

TEST_F(MainMenuTest, LateProbeReportsDoNotShowTheClip) {
    LoopbackServer::Response held = answer(200, "ok");
    // The server takes the request but keeps the answer back until release(), which lets the test
    // choose what happens in between.
    held.hold = true;
    server.route("/probe", held);
    // Does the work of openMenu without settling, since settle waits for an idle network and the
    // held answer would keep it busy. It waits for the request to reach the server instead, so the
    // probe is surely on its way when it returns. The argument is the number of probes sent
    // before.
    auto addMenuWithProbeOnItsWay = [this](int probesSoFar) {
        const std::size_t before = server.requests().size();
        menu = std::make_shared<MainMenu>();
        root->addChild(menu);
        server.waitForRequests(before + 1);
        EXPECT_EQ(probes(), probesSoFar + 1);
    };
    // An answer that comes while the exit dialog is open.
    addMenuWithProbeOnItsWay(0);
    menu->tryExit();
    server.release();
    settle();
    // Shows that the answer did arrive and was taken in. Without this, a lost answer would also
    // leave the clip hidden and the test would prove nothing.
    EXPECT_TRUE(MainMenu::netInfo);
    EXPECT_FALSE(Main::addPromo->visible());

    // An answer that comes after the menu has left.
    menu->removeFromParent(true);
    menu.reset();
    // Set anew after the release so that the second probe is held back as well.
    server.route("/probe", held);
    addMenuWithProbeOnItsWay(1);
    // The last shared pointer of the test goes while the request is still open, so the report has
    // to cope with a menu that has left the stage.
    menu->removeFromParent(true);
    menu.reset();
    server.release();
    settle();
    EXPECT_FALSE(Main::addPromo->visible());
}

TEST_F(MainMenuTest, ThroughTheRouterTheBackKeyReachesTheMenuAndShopsLeadOn) {
    // The scenes have to be registered before a command can ask for one.
    Game::registerGameScenes();
    auto game = std::make_shared<Game>();
    harness.stage().addChild(game);
    game->handleCommand(Command::MainMenu);
    settle();
    // Keeps a pointer of its own, so that the old menu can still be examined after the router has
    // moved on to another scene.
    menu = std::dynamic_pointer_cast<MainMenu>(Game::scene);
    ASSERT_NE(menu, nullptr);
    game->tryBackPress();
    EXPECT_TRUE(menu->exitShown());
    // The second press goes through the router too and must leave the dialog open instead of
    // closing it.
    game->tryBackPress();
    EXPECT_TRUE(menu->exitShown());
    tapPiece("jewelno_0001");
    EXPECT_FALSE(menu->exitShown());
    tapPiece("weddingdress_0001");
    EXPECT_NE(Game::scene, menu);  // the dress menu took over
    EXPECT_EQ(menu->parent(), nullptr);
    menu.reset();
    game->removeFromParent(true);
    // The scene is static, so it is let go here; otherwise the dress menu would live on after the
    // game that held it.
    Game::scene.reset();
}

TEST_F(MainMenuTest, YesEndsTheMainLoop) {
    openMenu();
    menu->tryExit();
    const plat::Rect yes = piece("jewelyes_0001")->bounds(nullptr);
    // The tap comes in while the loop runs; Yes must end the loop and let run() return.
    harness.app().post([&] { harness.tap(yes.x + yes.width / 2, yes.y + yes.height / 2); });
    harness.app().run();
    EXPECT_TRUE(harness.app().quitRequested());
    EXPECT_EQ(menu->numChildren(), 0);
}

TEST_F(MainMenuTest, ScreenshotOfTheTopMenu) {
    openMenu();
    harness.stepFrames(1);
    // The picture is left in the build folder, where it can be looked at after the run.
    const std::string path = std::string(LISSELLE_BUILD_DIR) + "/mainmenu.png";
    ASSERT_TRUE(harness.screenshot(path));
    // The backdrop is drawn: the top-right corner is not the black stage.
    auto corner = plat::Harness::readPixel(path, 790, 470);
    ASSERT_TRUE(corner.has_value());
    EXPECT_NE(*corner, 0u);
}

// A real save with bytes flipped, cut short or lengthened: the menu refuses it, keeps it aside as
// it was, starts from the defaults over a fresh store, and plays on.
TEST_F(MainMenuTest, TamperedSaveIsSetAsideAndTheMenuStartsFresh) {
    testsupport::TempDir dir;
    // Holds the bytes of one good save and of its key, from which every case below is made.
    std::string saved, key;
    {
        auto original = std::make_shared<plat::EncryptedFileStore>(dir.file("original"), "lisselle.test");
        Settings::setStore(original);
        // All differ from a fresh game's values, so the level of 1 expected later cannot have come
        // from the damaged save.
        GameVars::levels = 20;
        GameVars::jewellevels = 12;
        GameVars::score = 9000;
        ASSERT_TRUE(Settings::save());
        saved = testsupport::readBytes(original->storePath());
        // Each case gets the right key beside the damaged save, so a refusal is due to the changed
        // bytes and not to a key that does not fit.
        key = testsupport::readBytes(original->keyPath());
    }
    struct Tamper {
        std::string title;
        std::string bytes;
    };
    std::vector<Tamper> cases;
    const std::size_t n = saved.size();
    // Twelve places near the start, in the middle and around the last 16 bytes. With three masks
    // each they make 36 cases; the twelve cuts and two lengthened saves below bring the total to
    // 50.
    for (std::size_t at : {std::size_t{0}, std::size_t{3}, std::size_t{4}, std::size_t{5}, std::size_t{17},
                           std::size_t{28}, std::size_t{29}, std::size_t{40}, n / 2, n - 17, n - 16, n - 1}) {
        // The masks flip the lowest bit, the highest bit and all eight. None is zero, so the byte
        // is changed in every case.
        for (unsigned char mask : {0x01, 0x80, 0xff}) {
            std::string bytes = saved;
            bytes[at] = static_cast<char>(bytes[at] ^ mask);
            cases.push_back({"byte " + std::to_string(at) + " ^ " + std::to_string(mask), bytes});
        }
    }
    for (std::size_t length : {std::size_t{0}, std::size_t{1}, std::size_t{4}, std::size_t{5}, std::size_t{29},
                               std::size_t{44}, std::size_t{45}, std::size_t{46}, n / 3, n / 2, n - 16, n - 1})
        cases.push_back({"cut to " + std::to_string(length), saved.substr(0, length)});
    cases.push_back({"one byte more", saved + '\0'});
    cases.push_back({"twice over", saved + saved});

    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // A folder of its own for each case, so the refused save is always the first one set aside
        // there and gets the ending .bad-1.
        const std::string folder = dir.file("case" + std::to_string(round++));
        std::filesystem::create_directories(folder);
        auto store = std::make_shared<plat::EncryptedFileStore>(folder, "lisselle.test");
        // Save and key are in place before the menu opens and reads them. This store hides the
        // fixture's in-memory one of the same name.
        testsupport::writeBytes(store->storePath(), c.bytes);
        testsupport::writeBytes(store->keyPath(), key);
        Settings::setStore(store);
        LocalStorage::setRecordStore(std::make_shared<plat::JsonRecordStore>(folder));
        GameVars::resetToLaunch();
        Settings::progressObject.clear();

        openMenu();
        ASSERT_NE(piece("weddingdress_0001"), nullptr);
        EXPECT_EQ(GameVars::level, 1);
        EXPECT_EQ(GameVars::jewellevel, 1);
        // The copy set aside must match byte for byte, even for the save cut to length 0, where an
        // empty file is expected.
        EXPECT_EQ(testsupport::readBytes(store->storePath() + ".bad-1"), c.bytes);
        const auto fresh = store->readEntries();
        ASSERT_EQ(fresh.status, plat::StoreStatus::Found);
        // The fresh store holds an entry for each known field, so the defaults were written out
        // and not just kept in memory.
        EXPECT_EQ(fresh.entries.size(), Settings::fieldNames().size());
        EXPECT_EQ(fresh.entries.at("Lissellelevels"), "1");
        EXPECT_EQ(LocalStorage::scoreBoard->total(), 10);

        commands.clear();
        // The menu has to stay usable after the refusal: its button still raises the command that
        // leads to the shop.
        tapPiece("weddingdress_0001");
        EXPECT_EQ(commands, std::vector<std::string>{"Menu"});
        menu->removeFromParent(true);
        menu.reset();
    }
}

}  // namespace
