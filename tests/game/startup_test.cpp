/*
 * Runs the start-up from launch to the first menu, stepping frames by hand and checking on which
 * frame each stage ends. Sheets and probe results arrive from other threads, so tests first turn
 * the loop without frames until these are in and only then count frames, which keeps the counts
 * exact. Launch, loading, advert and menu share static state in Main, Game, AssetsManager,
 * GameVars and AdClient, which the fixture resets before and after each test. Sheet readers and
 * hooks are set before launch so that the first sheet already passes through them.
 */
#include "AssetsManager.h"
#include "Game.h"
#include "Main.h"
#include "MainMenu.h"
#include "TinySheets.h"
#include "platform/ads/AdClient.h"
#include "platform/app/Harness.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Fonts.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "support/LoopbackServer.h"
#include "support/MemoryRecordStore.h"
#include "support/MemorySecureStore.h"
#include "support/TraceLines.h"
#include "utils/GameVars.h"
#include "utils/LocalStorage.h"
#include "utils/Settings.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace {

// Plain globals, because the router builds the scene and the tests never hold it themselves. SetUp
// puts both back to zero.
int menusBuilt = 0;
int menuBackPresses = 0;

// The first scene the router has for "MainMenu" in these tests.
class FirstMenu : public plat::Sprite {
public:
    FirstMenu() { ++menusBuilt; }
    // Registered in SetUp as the route's back handler, so a back key that gets through to the menu
    // shows up in the count.
    void tryExit() { ++menuBackPresses; }
};

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        menusBuilt = menuBackPresses = 0;
        // With -1 an event never comes, so unless a test sets another script the advert neither
        // arrives nor closes.
        plat::AdClient::setScript(
            {.receiveAfterFrames = -1, .dismissAfterFrames = -1, .bannerAfterFrames = -1, .draw = false});
        Main::resetStatics();
        GameVars::resetToLaunch();
        AssetsManager::reset();
        if (std::filesystem::exists(std::string(LISSELLE_MEDIA_DIR) + "/image1.png")) {
            AssetsManager::setMediaDir(LISSELLE_MEDIA_DIR);
        } else {
            // Until the generated media is there: tiny sheets with the start-up's pictures.
            tiny = std::make_unique<TinySheets>(
                std::map<std::string, std::vector<TinyRegion>>{{"image1.png",
                                                                {{"menu_bg", 0, 0, 64, 48},
                                                                 {"loader0001", 0, 0, 8, 8},
                                                                 {"loader0002", 8, 0, 8, 8},
                                                                 {"loader0003", 16, 0, 8, 8},
                                                                 {"loader0004", 24, 0, 8, 8}}}});
            tiny->install();
        }
        // Takes the place of the real top menu, so the start-up tests need none of its pictures or
        // stores. TearDown puts the real route back.
        Game::registerScene<FirstMenu>(Command::MainMenu, &FirstMenu::tryExit);
        std::filesystem::create_directories(std::string(LISSELLE_BUILD_DIR) + "/screens");
    }
    void TearDown() override {
        plat::AdClient::setScript({});
        // The app goes before the harness it was launched in, the reverse of the order in
        // launch().
        main.reset();
        h.reset();
        plat::Fonts::closeAll();  // opened fonts are kept for the run; a test's run ends here
        Main::setProbeAddress(std::nullopt);
        Main::resetStatics();
        AssetsManager::setSheetReader(nullptr);
        AssetsManager::reset();
        AssetsManager::setDescriptorSource(nullptr);
        // Freed only after the sheet reader and the descriptor source are cleared and the assets
        // reset, so nothing set up from these sheets is in use any more.
        tiny.reset();
        Game::unregisterRoute(Command::MainMenu);
        Game::registerGameScenes();  // later tests in this process see the real routes
        GameVars::resetToLaunch();
    }

    void launch(const std::string& probeAddress) {
        // The address comes first because the launch starts the probes, and the harness must exist
        // before Main is launched into it.
        Main::setProbeAddress(probeAddress);
        h = std::make_unique<plat::Harness>();
        main = Main::launch();
    }
    // Valid only after launch(), as it dereferences the game root without a check.
    Game& game() { return *Main::gameRoot(); }

    // Runs loop turns without making frames until `done` holds (reports from other threads).
    void spinUntil(const std::function<bool()>& done, const char* what) {
        // A limit in real time, not in frames: the work waited for runs on other threads, and no
        // frames pass here.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            // A fatal failure inside a helper returns from the helper only. The test is marked as
            // failed, but its body goes on with the next statement.
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "gave up waiting for " << what;
            h->app().turn();
        }
    }
    void waitForSheetsAndProbes() {
        spinUntil([] { return AssetsManager::initialised(); }, "the first three sheets");
        // Main and the game each get a report of their own, and both must be in before frames are
        // counted, or the frame on which loading ends would depend on thread timing.
        spinUntil([this] { return main->probeReports() > 0 && game().probeReported(); }, "the probes");
    }
    // Steps frames until the loading screen is gone; returns how many were made.
    int framesUntilLoaded(int limit) {
        // Counts from 1, so a loading screen that goes on the very first frame gives 1. When
        // `limit` frames were not enough the result is -1, which no expected count can equal.
        for (int n = 1; n <= limit; ++n) {
            h->stepFrames(1);
            if (Main::trade == 1) return n;
        }
        return -1;
    }
    int framesUntilMenu(int limit) {
        for (int n = 1; n <= limit; ++n) {
            h->stepFrames(1);
            if (menusBuilt > 0) return n;
        }
        return -1;
    }

    std::unique_ptr<TinySheets> tiny;
    testsupport::LoopbackServer server;
    std::string reachable() {
        server.route("/", 200, "ok");
        return server.url("/");
    }
    // An address on 127.0.0.1 where nothing listens: connections are refused.
    std::string refused() {
        // A server is started just to get a real port and then stopped, which leaves a well-formed
        // address with nobody behind it.
        closed = std::make_unique<testsupport::LoopbackServer>();
        std::string url = closed->url("/");
        closed->stop();
        return url;
    }
    std::unique_ptr<testsupport::LoopbackServer> closed;
    std::unique_ptr<plat::Harness> h;
    std::shared_ptr<Main> main;
};

TEST_F(StartupTest, ReachableEarlyEndsLoadingOnTheFirstFrameWithTheSheets) {
    launch(reachable());
    EXPECT_TRUE(main->loadingShown());
    waitForSheetsAndProbes();
    EXPECT_TRUE(main->netInfo());
    // With the sheets in and a good probe report there is nothing left to wait for, so a single
    // frame is enough.
    EXPECT_EQ(framesUntilLoaded(5), 1);
    EXPECT_EQ(Main::times, 1);
    EXPECT_FALSE(main->loadingShown());
    EXPECT_EQ(GameVars::gameRef, &game());
    // Phase 2 starts on the same frame or the next.
    if (!game().phase2Started()) h->stepFrames(1);
    EXPECT_TRUE(game().phase2Started());
    EXPECT_TRUE(AssetsManager::hasTexture("menu_bg"));
}

TEST_F(StartupTest, UnreachableKeepsLoadingExactly500Frames) {
    launch(refused());
    waitForSheetsAndProbes();
    EXPECT_FALSE(main->netInfo());
    // The limit of 600 lies above the expected count, so a wait that runs a little long is
    // reported with its real length and not as -1.
    EXPECT_EQ(framesUntilLoaded(600), Main::kNetworkWaitFrames);
    // The literal also pins the constant used above: changing kNetworkWaitFrames alone makes this
    // line fail.
    EXPECT_EQ(Main::times, 500);
}

TEST_F(StartupTest, ReachableReportAfterALaterFocusGainEndsLoadingNextFrame) {
    launch(refused());
    waitForSheetsAndProbes();
    // Well inside the 500-frame wait, so the loading screen must still be up when focus is lost.
    h->stepFrames(100);
    ASSERT_TRUE(main->loadingShown());
    // Focus lost: no frames count meanwhile.
    h->setFocus(false);
    h->stepFrames(50);
    EXPECT_EQ(Main::times, 100);
    // The new address is set before focus returns, because gaining focus is what sends the next
    // probe.
    Main::setProbeAddress(reachable());
    // Taken before the focus gain, so that the spin below waits for a newer report and is not
    // satisfied by the refused one.
    const int reports = main->probeReports();
    h->setFocus(true);
    spinUntil([&] { return main->probeReports() > reports; }, "the new probe");
    EXPECT_TRUE(main->netInfo());
    EXPECT_EQ(framesUntilLoaded(5), 1);
    // 100 frames before focus was lost, none of the 50 without it, and one after: 101.
    EXPECT_EQ(Main::times, 101);
}

TEST_F(StartupTest, OfflineShowsTheMenuTwoFramesAfterPhase2BeforeSheet4) {
    // Sheet 4 is held on the loader thread, so it cannot be in before the menu.
    auto gate = std::make_shared<std::atomic<bool>>(false);
    AssetsManager::setSheetReader([gate](const std::string& path, std::string&) -> std::shared_ptr<plat::Bitmap> {
        // Only this sheet waits at the gate, and the others load as usual. The flag is atomic
        // because the loader thread reads it while the test thread sets it.
        if (path.find("image3.png") != std::string::npos)
            while (!gate->load()) std::this_thread::yield();
        return plat::Bitmap::load(path);
    });
    launch(refused());
    waitForSheetsAndProbes();
    ASSERT_EQ(framesUntilLoaded(600), 500);
    if (!game().phase2Started()) h->stepFrames(1);
    ASSERT_TRUE(game().phase2Started());
    // The first frame after phase 2 began must not show the menu yet; the second one must.
    h->stepFrames(1);
    EXPECT_EQ(menusBuilt, 0);
    h->stepFrames(1);
    EXPECT_EQ(menusBuilt, 1);
    EXPECT_FALSE(AssetsManager::sheetLoaded("image3.png"));
    EXPECT_EQ(game().adClient(), nullptr) << "the advert client is disposed";
    EXPECT_EQ(Game::scene->parent(), &game());
    // Let sheet 4 go: the rest of the chain follows in the background.
    gate->store(true);
    // Waiting for all eight sheets shows that the held sheet only delayed the chain and did not
    // end it.
    spinUntil([] { return AssetsManager::loadCount() == 8; }, "sheets 4 to 8");
}

TEST_F(StartupTest, DismissedAdvertShowsTheMenuOnTheNextFrame) {
    // Dismissed by itself after a while, or closed with the back key (which the card takes).
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "dismissed by itself");
        // Each round needs a clean start-up, so the fixture is taken down and set up again by
        // hand. The first round does this on an unlaunched fixture, where the resets find null
        // pointers and do nothing.
        TearDown();
        SetUp();
        // Must follow SetUp, which sets its own script, and come before launch. In the back key
        // round the advert never closes by itself, so only the key can end it.
        plat::AdClient::setScript({.receiveAfterFrames = 3,
                                   .dismissAfterFrames = byBackKey ? -1 : 20,
                                   .bannerAfterFrames = -1,
                                   .draw = true});
        launch(reachable());
        waitForSheetsAndProbes();
        ASSERT_EQ(framesUntilLoaded(5), 1);
        if (!game().phase2Started()) h->stepFrames(1);
        h->stepFrames(1);  // the request
        auto client = game().adClient();
        ASSERT_NE(client, nullptr);
        EXPECT_EQ(client->unitId(0), client->unitId(1));
        bool dismissed = false;
        client->on(plat::AdReport::Dismissed, [&] { dismissed = true; });
        int frames = 0;
        while (!dismissed && frames < 100) {
            // The key is pressed only once the card is showing. Until then frames must go on, or
            // the advert would never arrive. A press makes no frame but still counts towards the
            // limit of 100.
            if (byBackKey && client->showing())
                h->pressKey(plat::Key::Back);
            else
                h->stepFrames(1);
            ++frames;
            // Also holds in the turn in which the advert is dismissed: the menu may come only with
            // the frame after it.
            EXPECT_EQ(menusBuilt, 0);
        }
        ASSERT_TRUE(dismissed);
        EXPECT_TRUE(Game::getLoaded);
        // The card took the key, so the press must not have been passed on to a scene.
        EXPECT_EQ(menuBackPresses, 0);
        h->stepFrames(1);
        EXPECT_EQ(menusBuilt, 1);
        EXPECT_TRUE(client->disposed());
        EXPECT_EQ(game().adClient(), nullptr);
        // Lets go of the test's own share of the client, so that the following frame runs without
        // it.
        client.reset();
        h->stepFrames(1);
    }
}

TEST_F(StartupTest, NeverDismissedAdvertEndsOnThe1000thFrameOfTheWait) {
    plat::AdClient::setScript(
        {.receiveAfterFrames = -1, .dismissAfterFrames = -1, .bannerAfterFrames = -1, .draw = false});
    launch(reachable());
    waitForSheetsAndProbes();
    ASSERT_EQ(framesUntilLoaded(5), 1);
    if (!game().phase2Started()) h->stepFrames(1);
    ASSERT_TRUE(game().phase2Started());
    h->stepFrames(1);  // the request; the wait begins on the next frame
    auto client = game().adClient();
    ASSERT_NE(client, nullptr);
    h->stepFrames(300);
    EXPECT_TRUE(h->screenshot(std::string(LISSELLE_BUILD_DIR) + "/screens/phase2_loader.png"));
    // Frames count only while the app has focus.
    h->setFocus(false);
    h->stepFrames(400);
    h->setFocus(true);
    // The 400 frames without focus are left out, so the wait still stands at 300.
    EXPECT_EQ(game().AdtimeNum(), 300);
    // 300 and 699 make 999, one short of the limit, so the menu must not be there yet. The single
    // frame below is the 1000th.
    h->stepFrames(699);
    EXPECT_EQ(menusBuilt, 0);
    h->stepFrames(1);
    EXPECT_EQ(menusBuilt, 1);
    EXPECT_TRUE(client->disposed());
    // The wait ran out without an advert, so the flag stays false, unlike after a dismissal.
    EXPECT_FALSE(Game::getLoaded);
}

TEST_F(StartupTest, FailedFirstPhaseSheetKeepsTheLoadingScreenWithOneTrace) {
    AssetsManager::setSheetReader([](const std::string& path, std::string& error) -> std::shared_ptr<plat::Bitmap> {
        if (path.find("jewelimage1.png") != std::string::npos) {
            // The text given here must turn up in the trace behind the file name, which is checked
            // below.
            error = "unreadable for the test";
            return nullptr;
        }
        return plat::Bitmap::load(path);
    });
    bool failed = false;
    // Once set, the flag stays set, so a later report of another sheet cannot clear it before the
    // spin looks.
    AssetsManager::setSheetHook(
        [&](const std::string& file, bool ok) { failed = failed || (!ok && file == "jewelimage1.png"); });
    launch(reachable());
    const testsupport::TraceLines lines;
    spinUntil([&] { return failed; }, "the failed sheet");
    const std::string err = lines.text();
    EXPECT_NE(err.find("jewelimage1.png: unreadable for the test"), std::string::npos) << err;
    h->stepFrames(100);
    EXPECT_TRUE(main->loadingShown());
    EXPECT_EQ(Main::trade, 0);
    // The network wait does not start to count until the first sheets are in, so 100 frames leave
    // it at zero even though the server can be reached.
    EXPECT_EQ(Main::times, 0);
    EXPECT_FALSE(AssetsManager::sheetLoaded("image2.png")) << "the chain ends at the failed sheet";
}

TEST_F(StartupTest, StartsIntoTheGamesOwnTopMenu) {
    // Memory stores keep the real menu away from saved settings and records. TearDown does not
    // clear them, so this test does so itself at its end.
    Settings::setStore(std::make_shared<plat::MemorySecureStore>());
    LocalStorage::setRecordStore(std::make_shared<plat::MemoryRecordStore>());
    // Puts the real scenes back over the FirstMenu route that SetUp registered.
    Game::registerGameScenes();
    plat::AdClient::setScript(
        {.receiveAfterFrames = 2, .dismissAfterFrames = 5, .bannerAfterFrames = -1, .draw = true});
    launch(reachable());
    waitForSheetsAndProbes();
    ASSERT_EQ(framesUntilLoaded(5), 1);
    // The script brings the advert after 2 frames and closes it after 5, so 40 frames leave ample
    // room and still end the loop if the menu never comes.
    for (int n = 0; n < 40 && !game().firstMenuShown(); ++n) h->stepFrames(1);
    ASSERT_TRUE(game().firstMenuShown());
    EXPECT_NE(std::dynamic_pointer_cast<MainMenu>(Game::scene), nullptr);
    EXPECT_NE(Main::addPromo, nullptr);
    h->stepFrames(5);
    EXPECT_TRUE(h->screenshot(std::string(LISSELLE_BUILD_DIR) + "/screens/first_top_menu.png"));
    Settings::setStore(nullptr);
    LocalStorage::setRecordStore(nullptr);
}

TEST_F(StartupTest, BackKeyBeforeTheFirstSceneDoesNothing) {
    launch(reachable());
    // The key is tried at three points: during loading, right after it and one frame later. No
    // scene exists at any of them, so there is nothing to leave.
    h->pressKey(plat::Key::Back);
    waitForSheetsAndProbes();
    ASSERT_EQ(framesUntilLoaded(5), 1);
    h->pressKey(plat::Key::Back);
    h->stepFrames(1);
    h->pressKey(plat::Key::Back);
    EXPECT_EQ(menuBackPresses, 0);
    EXPECT_EQ(Game::scene, nullptr);
}

TEST_F(StartupTest, BarIsAtOneTenthAfterSheet1) {
    std::vector<std::pair<std::string, float>> seen;
    // Notes the bar's width as each sheet is reported. A missing bar is written as -1, which
    // cannot be taken for a real scale.
    AssetsManager::setSheetHook(
        [&](const std::string& file, bool) { seen.emplace_back(file, Main::rect1 ? Main::rect1->scaleX() : -1.f); });
    launch(reachable());
    // Read before the loop has turned, so no sheet has been reported yet and the bar is still
    // empty.
    EXPECT_EQ(Main::rect1->scaleX(), 0);
    waitForSheetsAndProbes();
    // At least three, since further sheets may be reported while the probes are awaited. The check
    // also guards seen[2] below.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0].first, "image1.png");
    EXPECT_FLOAT_EQ(seen[0].second, 0.1f);
    // The second and third sheets do not move the bar: it still stands at one tenth when the third
    // is reported.
    EXPECT_FLOAT_EQ(seen[2].second, 0.1f);
    EXPECT_TRUE(h->screenshot(std::string(LISSELLE_BUILD_DIR) + "/screens/loading.png"));
}

}  // namespace
