#include "jewelery/JewelPlayShop.h"

#include "Game.h"
#include "screens/ScreenDecor.h"
#include "utils/GameVars.h"

namespace {

using A = PlayBox::Action;
using Says = PlayBox::TextPlace::Says;

// The boxes stand on the jewellery panel. The start box's texts are bold in the jewellery panel
// ink, since white does not read on the light panel.
constexpr PlayBox::TextPlace kTargetTexts[] = {
    {.says = Says::Level, .y = -30, .width = 150, .height = 24, .size = 16, .bold = true},
    {.says = Says::Target, .y = 0, .width = 150, .height = 24, .size = 16, .bold = true},
};
constexpr PlayBox::ButtonPlace kTargetButtons[] = {
    {.action = A::Ok, .up = "jewelok_0001", .down = "jewelok_0002", .x = 0, .y = 40, .scale = 0.7f},
};

constexpr PlayBox::PicturePlace kPausePictures[] = {{.name = "jewelgamepaused", .y = -35}};
constexpr PlayBox::ButtonPlace kPauseButtons[] = {
    {.action = A::Menu, .up = "jewelmenu_0001", .down = "jewelmenu_0002", .x = -60, .y = 30},
    {.action = A::Continue, .up = "jewelcontinue_0001", .down = "jewelcontinue_0002", .x = 60, .y = 30},
};

constexpr PlayBox::PicturePlace kHelpPictures[] = {{.name = "jewelhelp", .y = -105},
                                                   {.name = "jewelhelp_text", .y = 0}};
constexpr PlayBox::ButtonPlace kHelpButtons[] = {
    {.action = A::Back, .up = "jewelback_0001", .down = "jewelback_0002", .x = 0, .y = 100, .scale = 0.8f},
};

constexpr PlayBox::PicturePlace kExitPictures[] = {{.name = "exitgame", .y = -30}};
constexpr PlayBox::ButtonPlace kExitButtons[] = {
    {.action = A::Yes, .up = "jewelyes_0001", .down = "jewelyes_0002", .x = -55, .y = 35},
    {.action = A::No, .up = "jewelno_0001", .down = "jewelno_0002", .x = 55, .y = 35},
};
constexpr const char* kExitReleases[] = {"exitgame", "jewelyes_0001", "jewelno_0001", "jewelyes_0002", "jewelno_0002"};

constexpr PlayBox::Looks kBoxes{
    .target =
        {.panel = "jewelmenu_box", .scaleX = 0.7f, .scaleY = 0.7f, .texts = kTargetTexts, .buttons = kTargetButtons},
    .pause = {.panel = "jewelmenu_box",
              .scaleX = 1.2f,
              .scaleY = 0.7f,
              .pictures = kPausePictures,
              .buttons = kPauseButtons},
    .help =
        {.panel = "jewelmenu_box", .scaleX = 1.3f, .scaleY = 1.1f, .pictures = kHelpPictures, .buttons = kHelpButtons},
    .exit =
        {.panel = "jewelmenu_box", .scaleX = 1.3f, .scaleY = 0.7f, .pictures = kExitPictures, .buttons = kExitButtons},
    .ink = ScreenDecor::kJewelInk,
    .exitPictures = kExitReleases,
};

constexpr PlayHud::Pictures kHud{
    .menuUp = "jewelmenu_01",
    .menuDown = "jewelmenu_02",
    .helpUp = "jewelhelp_01",
    .helpDown = "jewelhelp_02",
    .pauseUp = "jewelpause_01",
    .pauseDown = "jewelpause_02",
    .soundOffUp = "jewelsoundoff_01",
    .soundOffDown = "jewelsoundoff_02",
    .soundOnUp = "jewelsoundon_01",
    .soundOnDown = "jewelsoundon_02",
    .boldTexts = true,
};

}  // namespace

const PlayScene::Shop& JewelPlayShop::shop() {
    static const PlayScene::Shop shop{
        .boxes = kBoxes,
        .hud = kHud,
        .advert = {.backdrop = "jewelmenu_bg", .limit = 600, .linger = -1, .recache = true},
        .levelUp = Command::JewelLevelUp,
        .gameWon = Command::JewelGameWon,
        .gameOver = Command::JewelGameOver,
        .menu = Command::JewelMenu,
        .level = GameVars::jewellevel,
        .levels = GameVars::jewellevels,
        .storelevel = GameVars::storejewellevel,
        .score = GameVars::jewelscore,
        .menuResumes = false,
        .onAdvertTimeout = [] { Game::getLoaded = false; },
    };
    return shop;
}
