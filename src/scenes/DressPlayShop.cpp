#include "scenes/DressPlayShop.h"

#include "screens/ScreenDecor.h"
#include "utils/GameVars.h"

namespace {

using A = PlayBox::Action;
using Says = PlayBox::TextPlace::Says;

constexpr const char* kHelpText =
    "You are a wedding shoppe manager, your duty is to help customers to select their wedding "
    "dress.Let them see dresses and try the dress at changing rooms if required. Pack the dress "
    "for them and collect money. Manage the shoppe by keeping all items in order, so keep "
    "customers coming and serve them well.";

constexpr PlayBox::TextPlace kTargetTexts[] = {
    {.says = Says::Level, .y = -30, .width = 200, .height = 24, .size = 16},
    {.says = Says::Target, .y = 0, .width = 200, .height = 24, .size = 16},
};
constexpr PlayBox::ButtonPlace kTargetButtons[] = {
    {.action = A::Ok, .up = "ok_01", .down = "ok_02", .x = 0, .y = 40},
};

constexpr PlayBox::PicturePlace kPausePictures[] = {{.name = "gamepaused", .y = -40}};
constexpr PlayBox::ButtonPlace kPauseButtons[] = {
    {.action = A::Menu, .up = "menu_001", .down = "menu_002", .x = -45, .y = 30},
    {.action = A::Continue, .up = "continue_01", .down = "continue_02", .x = 45, .y = 30},
};

constexpr PlayBox::PicturePlace kHelpPictures[] = {{.name = "help", .y = -110}};
constexpr PlayBox::TextPlace kHelpTexts[] = {
    {.says = Says::Given, .y = 0, .width = 230, .height = 200, .size = 14, .given = kHelpText},
};
constexpr PlayBox::ButtonPlace kHelpButtons[] = {
    {.action = A::Back, .up = "back_01", .down = "back_02", .x = 0, .y = 100, .scale = 0.8f},
};

constexpr PlayBox::PicturePlace kExitPictures[] = {{.name = "exitgame", .y = -30}};
constexpr PlayBox::ButtonPlace kExitButtons[] = {
    {.action = A::Yes, .up = "yes_01", .down = "yes_02", .x = -50, .y = 35},
    {.action = A::No, .up = "No_01", .down = "No_02", .x = 50, .y = 35},
};
constexpr const char* kExitReleases[] = {"upgradebox", "exitgame", "yes_01", "No_01", "yes_02", "No_02"};

constexpr PlayBox::Looks kBoxes{
    .target = {.panel = "upgradebox", .scaleX = 0.7f, .scaleY = 0.7f, .texts = kTargetTexts, .buttons = kTargetButtons},
    .pause =
        {.panel = "upgradebox", .scaleX = 0.7f, .scaleY = 0.7f, .pictures = kPausePictures, .buttons = kPauseButtons},
    .help = {.panel = "upgradebox",
             .scaleX = 1,
             .scaleY = 1,
             .pictures = kHelpPictures,
             .texts = kHelpTexts,
             .buttons = kHelpButtons},
    .exit = {.panel = "upgradebox", .scaleX = 1, .scaleY = 0.7f, .pictures = kExitPictures, .buttons = kExitButtons},
    .ink = ScreenDecor::kPanelInk,
    .exitPictures = kExitReleases,
};

constexpr PlayHud::Pictures kHud{
    .menuUp = "menu_01",
    .menuDown = "menu_02",
    .helpUp = "help_1",
    .helpDown = "help_2",
    .pauseUp = "pause_01",
    .pauseDown = "pause_02",
    .soundOffUp = "soundoff_1",
    .soundOffDown = "soundoff_2",
    .soundOnUp = "soundon_1",
    .soundOnDown = "soundon_2",
    .boldTexts = false,
};

}  // namespace

const PlayScene::Shop& DressPlayShop::shop() {
    static const PlayScene::Shop shop{
        .boxes = kBoxes,
        .hud = kHud,
        .advert = {.backdrop = "menu_bg", .limit = 600, .linger = 100, .recache = false},
        .levelUp = Command::LevelUp,
        .gameWon = Command::GameWon,
        .gameOver = Command::GameOver,
        .menu = Command::Menu,
        .level = GameVars::level,
        .levels = GameVars::levels,
        .storelevel = GameVars::storelevel,
        .score = GameVars::score,
        .menuResumes = true,
        .onAdvertTimeout = nullptr,
    };
    return shop;
}
