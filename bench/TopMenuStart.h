// The game started as the real window starts it, up to the top menu with every sheet in: shared by
// the benchmarks that measure the resting top menu (headless, stage 800 x 480 over a 1280 x 800
// window, software renderer).
#pragma once
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "AssetsManager.h"
#include "Game.h"
#include "Main.h"
#include "MainMenu.h"
#include "platform/app/Harness.h"
#include "support/MemoryRecordStore.h"
#include "support/MemorySecureStore.h"
#include "utils/LocalStorage.h"
#include "utils/Settings.h"

namespace benchkit {

constexpr double kBudgetMs = 1000.0 / 30.0;
constexpr int kWindowWidth = 1280, kWindowHeight = 800;

struct TopMenu {
    std::unique_ptr<plat::Harness> harness;
    std::shared_ptr<Main> main;
    bool ready = false;

    // Offline start-up (no probe address): the loading screen's 500 frames, the advert wait,
    // then the first top menu; loop turns run until sheets 4 to 8 are in as well.
    TopMenu() {
        Settings::setStore(std::make_shared<plat::MemorySecureStore>());
        LocalStorage::setRecordStore(std::make_shared<plat::MemoryRecordStore>());
        AssetsManager::setMediaDir(LISSELLE_MEDIA_DIR);
        Main::setProbeAddress(std::string());
        harness = std::make_unique<plat::Harness>(
            plat::HarnessConfig{800, 480, kWindowWidth, kWindowHeight, 480, 320, 1, 30});
        Game::registerGameScenes();
        main = Main::launch();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline &&
               (!std::dynamic_pointer_cast<MainMenu>(Game::scene) ||
                AssetsManager::loadCount() < AssetsManager::kSheetCount)) {
            if (AssetsManager::initialised())
                harness->stepFrames(1);
            else
                harness->app().turn();
        }
        ready = std::dynamic_pointer_cast<MainMenu>(Game::scene) &&
                AssetsManager::loadCount() == AssetsManager::kSheetCount;
        harness->stepFrames(30);  // a second of rest: whatever was left to settle has settled
        if (!ready) std::printf("top menu not reached (media missing?)\n");
    }
};

// The pixel bytes of the eight sheets as decoded (width x height x 4), read from the PNG headers.
inline double sheetPixelBytes() {
    double total = 0;
    for (std::size_t i = 0; i < AssetsManager::kSheetCount; ++i) {
        std::ifstream in(std::string(LISSELLE_MEDIA_DIR) + "/" + AssetsManager::sheet(i).file, std::ios::binary);
        unsigned char head[24] = {};
        in.read(reinterpret_cast<char*>(head), sizeof head);
        auto be32 = [&](int at) {
            return (static_cast<double>(head[at]) * 16777216.0) + head[at + 1] * 65536.0 + head[at + 2] * 256.0 +
                   head[at + 3];
        };
        total += be32(16) * be32(20) * 4.0;
    }
    return total;
}

// The process's resident memory in bytes.
inline double residentBytes() {
    std::ifstream statm("/proc/self/statm");
    double size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE));
}

}  // namespace benchkit
