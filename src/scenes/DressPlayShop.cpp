/*
 * Describes the dress shop to PlayScene as data alone. The constant tables lay out the four boxes
 * and name the HUD pictures, and shop() ties them to the advert plan, the route commands and the
 * progress fields. PlayScene passes the looks on to PlayBox and PlayHud and writes progress
 * through the references, so a finished level changes GameVars directly.
 */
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

// Each box's pictures {name, y}, texts and buttons {action, up, down, x, y, scale}, placed by their
// centre in design units from the centre of the screen.
constexpr const char* kPanel = "upgradebox";  // every box stands on it
// The level stands at -30, the target at 0 and the OK button below them at 40, all measured from
// the screen's centre.
constexpr PlayBox::TextPlace kTargetTexts[] = {{.says = Says::Level, .y = -30, .width = 200, .height = 24, .size = 16},
                                               {.says = Says::Target, .y = 0, .width = 200, .height = 24, .size = 16}};
constexpr PlayBox::ButtonPlace kTargetButtons[] = {{A::Ok, "ok_01", "ok_02", 0, 40}};

constexpr PlayBox::PicturePlace kPausePictures[] = {{"gamepaused", -40}};
// Equal distances of 45 to either side keep the two buttons balanced about the centre.
constexpr PlayBox::ButtonPlace kPauseButtons[] = {{A::Menu, "menu_001", "menu_002", -45, 30},
                                                  {A::Continue, "continue_01", "continue_02", 45, 30}};

constexpr PlayBox::PicturePlace kHelpPictures[] = {{"help", -110}};
constexpr PlayBox::TextPlace kHelpTexts[] = {
    {.says = Says::Given, .y = 0, .width = 230, .height = 200, .size = 14, .given = kHelpText}};
constexpr PlayBox::ButtonPlace kHelpButtons[] = {{A::Back, "back_01", "back_02", 0, 100, 0.8f}};

constexpr PlayBox::PicturePlace kExitPictures[] = {{"exitgame", -30}};
constexpr PlayBox::ButtonPlace kExitButtons[] = {{A::Yes, "yes_01", "yes_02", -50, 35},
                                                 {A::No, "No_01", "No_02", 50, 35}};
// PlayScene passes these looks to PlayBox::releaseExitPictures once the exit box has closed, on
// Yes as on No. The list holds the panel, the title and both faces of both buttons, so it must
// follow any change to kPanel, kExitPictures or kExitButtons.
constexpr const char* kExitReleases[] = {"upgradebox", "exitgame", "yes_01", "No_01", "yes_02", "No_02"};

// Shop keeps a reference to this object, not a copy, so it has to live as long as the program, as
// does kHud.
constexpr PlayBox::Looks kBoxes{
    .target = {.panel = kPanel, .scaleX = 0.7f, .scaleY = 0.7f, .texts = kTargetTexts, .buttons = kTargetButtons},
    .pause = {.panel = kPanel, .scaleX = 0.7f, .scaleY = 0.7f, .pictures = kPausePictures, .buttons = kPauseButtons},
    .help = {.panel = kPanel,
             .scaleX = 1,
             .scaleY = 1,
             .pictures = kHelpPictures,
             .texts = kHelpTexts,
             .buttons = kHelpButtons},
    .exit = {.panel = kPanel, .scaleX = 1, .scaleY = 0.7f, .pictures = kExitPictures, .buttons = kExitButtons},
    .ink = ScreenDecor::kPanelInk,
    .exitPictures = kExitReleases,
};

// Menu, help, pause, sound off and sound on, each up and pressed.
constexpr PlayHud::Pictures kHud{{"menu_01", "menu_02"},
                                 {"help_1", "help_2"},
                                 {"pause_01", "pause_02"},
                                 {"soundoff_1", "soundoff_2"},
                                 {"soundon_1", "soundon_2"}};

}  // namespace

const PlayScene::Shop& DressPlayShop::shop() {
    // Built on the first call and shared from then on. PlayScene holds it by reference, so it must
    // outlive every scene. With onAdvertTimeout left null, the scene gives its advert wait an
    // empty function, and menuResumes makes pauseMenu lift the halt before the scene is cleared.
    static const PlayScene::Shop shop{
        .boxes = kBoxes,
        .hud = kHud,
        .advert = {.backdrop = "menu_bg", .linger = 100},
        .routes = {.levelUp = Command::LevelUp,
                   .gameWon = Command::GameWon,
                   .gameOver = Command::GameOver,
                   .menu = Command::Menu},
        .menuResumes = true,
        .progress = {.level = GameVars::level,
                     .levels = GameVars::levels,
                     .storelevel = GameVars::storelevel,
                     .score = GameVars::score},
    };
    return shop;
}
