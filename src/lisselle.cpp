// Starts the game: reads the command line, finds the media folder, marks the save folder as in
// use, then runs the app runtime at the device profile's size with Main on the native layer.
#include "AssetsManager.h"
#include "Game.h"
#include "Main.h"
#include "platform/ads/AdClient.h"
#include "platform/app/App.h"
#include "utils/DeviceManager.h"
#include "utils/LaunchOptions.h"
#include "utils/MediaFolder.h"
#include "utils/SaveFolder.h"

#include <SDL.h>

#include <exception>
#include <iostream>
#include <string>
#include <string_view>

namespace {

#ifdef LISSELLE_WINDOWED
constexpr bool kWindowedByDefault = true;
#else
constexpr bool kWindowedByDefault = false;
#endif

constexpr const char* kAdCard = "ad_card.png";
constexpr const char* kAdBanner = "ad_banner.png";

// Every file the game reads from its media folder.
std::vector<std::string> mediaFiles() {
    std::vector<std::string> files = AssetsManager::mediaFiles();
    for (auto& font : Main::fontFiles()) files.push_back(std::move(font));
    files.emplace_back(kAdCard);
    files.emplace_back(kAdBanner);
    return files;
}

// Why the game cannot start, on stderr and, where there is a display, in a message box.
void tellPlayer(const std::string& text) {
    std::cerr << "lisselle: " << text << "\n";
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::string_view(driver) == "dummy" || std::string_view(driver) == "offscreen")) return;
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Lisselle", text.c_str(), nullptr);
}

int play(const LaunchOptions& options, const std::string& media) {
    AssetsManager::setMediaDir(media);
    plat::AdClient::setArtwork(media + "/" + kAdCard, media + "/" + kAdBanner);
    plat::AppConfig config;
    config.stageWidth = DeviceManager::GameWidth();
    config.stageHeight = DeviceManager::GameHeight();
    config.fullscreen = options.fullscreen;
    plat::App app(config);
    Game::registerGameScenes();
    auto entry = Main::launch();
    app.run();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const LaunchOptions options = LaunchOptions::parse({argv + 1, argv + argc}, kWindowedByDefault);
    if (!options.error.empty()) {
        std::cerr << "lisselle: " << options.error << "\nTry 'lisselle --help' for the options.\n";
        return 2;
    }
    if (options.help) {
        std::cout << LaunchOptions::usage(kWindowedByDefault);
        return 0;
    }
    const MediaFolder::Lookup media = MediaFolder::locate(MediaFolder::executableDir(), mediaFiles());
    if (media.folder.empty()) {
        std::cerr << "lisselle: cannot start: " << media.problem << "\n";
        return 1;
    }
    // A damaged sheet is a broken install, like a missing file: said before the splash, not
    // found out by a loading screen that never ends.
    if (const std::string damaged = AssetsManager::damagedSheet(media.folder); !damaged.empty()) {
        std::cerr << "lisselle: cannot start: a sheet of the media folder is damaged: " << damaged << "\n";
        return 1;
    }
    // One running game per save folder: a second one would overwrite the first one's saves.
    if (SaveFolder::claim() == SaveFolder::Claim::InUse) {
        tellPlayer("Lisselle is already running with the saved progress in " + SaveFolder::path() +
                   "; close that game before starting another.");
        return 1;
    }
    try {
        return play(options, media.folder);
    } catch (const std::exception& e) {
        std::cerr << "lisselle: " << e.what() << "\n";
        return 1;
    }
}
