// Starts the game: the app runtime at the device profile's size, then Main on the native layer.
#include "Game.h"
#include "Main.h"
#include "platform/app/App.h"
#include "utils/DeviceManager.h"

int main() {
    plat::AppConfig config;
    config.stageWidth = DeviceManager::GameWidth();
    config.stageHeight = DeviceManager::GameHeight();
#ifdef LISSELLE_WINDOWED
    config.fullscreen = false;
#endif
    plat::App app(config);
    Game::registerGameScenes();
    auto entry = Main::launch();
    app.run();
    return 0;
}
