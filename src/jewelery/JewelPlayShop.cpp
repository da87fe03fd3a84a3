#include "jewelery/JewelPlayShop.h"

#include "Game.h"
#include "screens/ScreenDecor.h"
#include "utils/GameVars.h"

namespace {

using A = PlayBox::Action;
using Says = PlayBox::TextPlace::Says;

// The boxes stand on the jewellery panel. The start box's texts are bold in the jewellery panel
// ink, since white does not read on the light panel.
// Each box's pictures {name, y}, texts and buttons {action, up, down, x, y, scale}, placed by their
// centre in design units from the centre of the screen.
constexpr const char* kPanel = "jewelmenu_box";  // every box stands on it
constexpr PlayBox::TextPlace kTargetTexts[] = {
    {.says = Says::Level, .y = -30, .width = 150, .height = 24, .size = 16, .bold = true},
    {.says = Says::Target, .y = 0, .width = 150, .height = 24, .size = 16, .bold = true}};
constexpr PlayBox::ButtonPlace kTargetButtons[] = {{A::Ok, "jewelok_0001", "jewelok_0002", 0, 40, 0.7f}};

constexpr PlayBox::PicturePlace kPausePictures[] = {{"jewelgamepaused", -35}};
constexpr PlayBox::ButtonPlace kPauseButtons[] = {{A::Menu, "jewelmenu_0001", "jewelmenu_0002", -60, 30},
                                                  {A::Continue, "jewelcontinue_0001", "jewelcontinue_0002", 60, 30}};

constexpr PlayBox::PicturePlace kHelpPictures[] = {{"jewelhelp", -105}, {"jewelhelp_text", 0}};
constexpr PlayBox::ButtonPlace kHelpButtons[] = {{A::Back, "jewelback_0001", "jewelback_0002", 0, 100, 0.8f}};

constexpr PlayBox::PicturePlace kExitPictures[] = {{"exitgame", -30}};
constexpr PlayBox::ButtonPlace kExitButtons[] = {{A::Yes, "jewelyes_0001", "jewelyes_0002", -55, 35},
                                                 {A::No, "jewelno_0001", "jewelno_0002", 55, 35}};
constexpr const char* kExitReleases[] = {"exitgame", "jewelyes_0001", "jewelno_0001", "jewelyes_0002", "jewelno_0002"};

constexpr PlayBox::Looks kBoxes{
    .target = {.panel = kPanel, .scaleX = 0.7f, .scaleY = 0.7f, .texts = kTargetTexts, .buttons = kTargetButtons},
    .pause = {.panel = kPanel, .scaleX = 1.2f, .scaleY = 0.7f, .pictures = kPausePictures, .buttons = kPauseButtons},
    .help = {.panel = kPanel, .scaleX = 1.3f, .scaleY = 1.1f, .pictures = kHelpPictures, .buttons = kHelpButtons},
    .exit = {.panel = kPanel, .scaleX = 1.3f, .scaleY = 0.7f, .pictures = kExitPictures, .buttons = kExitButtons},
    .ink = ScreenDecor::kJewelInk,
    .exitPictures = kExitReleases,
};

// Menu, help, pause, sound off and sound on, each up and pressed.
constexpr PlayHud::Pictures kHud{{"jewelmenu_01", "jewelmenu_02"},       {"jewelhelp_01", "jewelhelp_02"},
                                 {"jewelpause_01", "jewelpause_02"},     {"jewelsoundoff_01", "jewelsoundoff_02"},
                                 {"jewelsoundon_01", "jewelsoundon_02"}, true};

}  // namespace

const PlayScene::Shop& JewelPlayShop::shop() {
    static const PlayScene::Shop shop{
        .boxes = kBoxes,
        .hud = kHud,
        .advert = {.backdrop = "jewelmenu_bg", .recache = true},
        .routes = {.levelUp = Command::JewelLevelUp,
                   .gameWon = Command::JewelGameWon,
                   .gameOver = Command::JewelGameOver,
                   .menu = Command::JewelMenu},
        .progress = {.level = GameVars::jewellevel,
                     .levels = GameVars::jewellevels,
                     .storelevel = GameVars::storejewellevel,
                     .score = GameVars::jewelscore},
        .onAdvertTimeout = [] { Game::getLoaded = false; },
    };
    return shop;
}
