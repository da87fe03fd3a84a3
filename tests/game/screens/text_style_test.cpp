// The weight, size and colour of the texts on both shops' screens, and where the HUD buttons stand.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "AssetsManager.h"
#include "DressScreensKit.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "screens/ScreenDecor.h"
#include "utils/GameVars.h"

namespace {

constexpr std::uint32_t kWhite = 0xffffff;

// The first drawn object for which `match` holds, or null.
plat::DisplayObject* find(plat::DisplayObject& o, const std::function<bool(plat::DisplayObject&)>& match) {
    // When drawn() is false the whole subtree is skipped, so a matching text below such a
    // container comes back as null and fails the caller's ASSERT_NE.
    if (!o.drawn()) return nullptr;
    if (match(o)) return &o;
    // The search goes depth first, a parent before its children and children in list order, so of
    // two objects that match, the one met earlier wins.
    if (auto* c = dynamic_cast<plat::DisplayObjectContainer*>(&o))
        for (const auto& child : c->children())
            if (auto* hit = find(*child, match)) return hit;
    return nullptr;
}

// The text reading `words`, or beginning with them when they end in "*".
plat::TextField* textNamed(DressScreensKit& k, std::string words) {
    // The star is cut off but the space before it stays: "Target *" looks for texts starting with
    // "Target ", and a bare "Target" would not match. The empty check comes first because back()
    // on an empty string is undefined.
    const bool prefix = !words.empty() && words.back() == '*';
    if (prefix) words.pop_back();
    return dynamic_cast<plat::TextField*>(find(k.h().stage(), [&](plat::DisplayObject& o) {
        auto* t = dynamic_cast<plat::TextField*>(&o);
        // rfind with position 0 can only match at the start, which makes it a prefix test. Without
        // the star the whole text must be equal, so "400" does not match "350/400".
        return t && (prefix ? t->text().rfind(words, 0) == 0 : t->text() == words);
    }));
}

plat::DisplayObject* named(DressScreensKit& k, const std::string& name) {
    return find(k.h().stage(), [&](plat::DisplayObject& o) { return o.name() == name; });
}

// One expected text. `words` follows the pattern rule of textNamed, and `size` goes through
// convertHeight before it is compared with the font size in pixels.
struct Style {
    const char* words;
    bool bold;
    double size;  // design units
    std::uint32_t colour;
};

// One row of the table: `name` labels failures, `open` brings a fresh kit to the screen, and
// `texts` are looked up there one after the other.
struct Screen {
    const char* name;
    std::function<void(DressScreensKit&)> open;
    std::vector<Style> texts;
};

// Sets the counters of both shops alike before the screen is opened, so the same expected words
// serve either shop: level 7, cash 1830 and "350/400" from scores and targetscore. These are
// statics and keep their values after the call.
void command(DressScreensKit& k, const char* c) {
    GameVars::level = GameVars::jewellevel = 7;
    GameVars::score = GameVars::jewelscore = 1830;
    GameVars::scores = 350;
    GameVars::targetscore = 400;
    k.go(c);
}

// Play at level 12, the start box still open.
void play(DressScreensKit& k, const char* c, const char* levelKey) {
    // The level has to be stored before the command opens the game, as the rows look for "12" and
    // "Level 12" on the finished screen.
    k.seed({{levelKey, "12"}, {"storejewellevel", "12"}});
    k.go(c);
}

// The inks come from ScreenDecor itself, so a new colour value there needs no change here. The
// rows check which shop's ink a text uses, not the number behind it.
constexpr auto kDressInk = ScreenDecor::kPanelInk;
constexpr auto kJewelInk = ScreenDecor::kJewelInk;

// Built on the first call and kept. The openers capture nothing and get the kit as an argument, so
// a row can be run with any kit. A HUD and its box are separate rows that open the same screen in
// the same way.
const std::vector<Screen>& screens() {
    static const std::vector<Screen> s = {
        {.name = "dress HUD",
         .open = [](DressScreensKit& k) { play(k, "Games", "levels"); },
         .texts = {{.words = "Level :", .bold = false, .size = 12, .colour = kWhite},
                   {.words = "Earned :", .bold = false, .size = 12, .colour = kWhite},
                   {.words = "Cash :", .bold = false, .size = 12, .colour = kWhite},
                   {.words = "Timer :", .bold = false, .size = 12, .colour = kWhite}}},
        {.name = "dress target box",
         .open = [](DressScreensKit& k) { play(k, "Games", "levels"); },
         .texts = {{.words = "Level *", .bold = false, .size = 16, .colour = kDressInk},
                   {.words = "Target *", .bold = false, .size = 16, .colour = kDressInk}}},
        {.name = "jewellery HUD",
         .open = [](DressScreensKit& k) { play(k, "JewelGame", "jewellevels"); },
         .texts = {{.words = "Level :", .bold = true, .size = 12, .colour = kWhite},
                   {.words = "Earned :", .bold = true, .size = 12, .colour = kWhite},
                   {.words = "Cash :", .bold = true, .size = 12, .colour = kWhite},
                   {.words = "Timer :", .bold = true, .size = 12, .colour = kWhite},
                   {.words = "12", .bold = true, .size = 12, .colour = kWhite}}},
        {.name = "jewellery start box",
         .open = [](DressScreensKit& k) { play(k, "JewelGame", "jewellevels"); },
         .texts = {{.words = "Level 12", .bold = true, .size = 16, .colour = kJewelInk},
                   {.words = "Target *", .bold = true, .size = 16, .colour = kJewelInk}}},
        {.name = "dress level-up",
         .open = [](DressScreensKit& k) { command(k, "LevelUp"); },
         .texts = {{.words = "Level", .bold = true, .size = 18, .colour = kDressInk},
                   {.words = "7", .bold = true, .size = 18, .colour = kDressInk},
                   {.words = "Cash", .bold = true, .size = 18, .colour = kDressInk}}},
        {.name = "dress game-over",
         .open = [](DressScreensKit& k) { command(k, "GameOver"); },
         .texts = {{.words = "Earned", .bold = true, .size = 18, .colour = kDressInk},
                   {.words = "350/400", .bold = true, .size = 18, .colour = kDressInk}}},
        {.name = "jewellery level-up",
         .open = [](DressScreensKit& k) { command(k, "JewelLevelUp"); },
         .texts = {{.words = "Level", .bold = true, .size = 18, .colour = kJewelInk},
                   {.words = "1830", .bold = true, .size = 18, .colour = kJewelInk}}},
        {.name = "jewellery game-over",
         .open = [](DressScreensKit& k) { command(k, "JewelGameOver"); },
         .texts = {{.words = "Earned", .bold = true, .size = 18, .colour = kJewelInk},
                   {.words = "350/400", .bold = true, .size = 18, .colour = kJewelInk}}},
        {.name = "dress shop",
         .open = [](DressScreensKit& k) { command(k, "Shops"); },
         .texts = {{.words = "Cash", .bold = true, .size = 16, .colour = kDressInk},
                   {.words = "1830", .bold = true, .size = 16, .colour = kDressInk},
                   {.words = "400", .bold = true, .size = 12, .colour = kDressInk}}},
        {.name = "jewellery shop",
         .open = [](DressScreensKit& k) { command(k, "JewelShop"); },
         .texts = {{.words = "Cash", .bold = true, .size = 16, .colour = kJewelInk},
                   {.words = "1830", .bold = true, .size = 16, .colour = kJewelInk},
                   {.words = "3000", .bold = true, .size = 12, .colour = kJewelInk}}},
    };
    return s;
}

// On the desktop class, where a design unit is one and a half pixels high.
TEST(TextStyle, TextsOfEveryScreenAreInTheirWeightSizeAndInk) {
    for (const Screen& s : screens()) {
        SCOPED_TRACE(s.name);
        // Each row gets its own kit, so the lookup cannot find a text left on the stage by the row
        // before.
        DressScreensKit k(nullptr, kHdpiClass);
        s.open(k);
        k.frames(1);
        for (const Style& want : s.texts) {
            plat::TextField* t = textNamed(k, want.words);
            // A missing text ends the whole test here, since `t` is used below. A wrong weight,
            // size or colour is only recorded, and the remaining texts are still checked.
            ASSERT_NE(t, nullptr) << want.words;
            EXPECT_EQ(t->bold(), want.bold) << want.words;
            // Font sizes are whole pixels, hence the rounding. At one and a half pixels per unit,
            // 12 becomes 18, 16 becomes 24 and 18 becomes 27.
            EXPECT_EQ(t->fontSize(), std::lround(AssetsManager::convertHeight(want.size))) << want.words;
            EXPECT_EQ(t->color(), want.colour) << want.words;
        }
    }
}

TEST(TextStyle, HudButtonsStandOnTheBottomEdge) {
    // The order of `buttons` matters: it is the order expected on screen from left to right.
    struct Hud {
        const char* command;
        const char* levelKey;
        std::vector<const char*> buttons;
    };
    for (const Hud& hud :
         {Hud{.command = "Games", .levelKey = "levels", .buttons = {"menu_01", "help_1", "soundoff_1", "pause_01"}},
          Hud{.command = "JewelGame",
          .levelKey = "jewellevels",
          .buttons = {"jewelmenu_01", "jewelhelp_01", "jewelsoundoff_01", "jewelpause_01"}}}) {
        SCOPED_TRACE(hud.command);
        DressScreensKit k(nullptr, kHdpiClass);
        play(k, hud.command, hud.levelKey);
        // Starts below zero so that a first button standing exactly at x = 0 still passes the
        // strict comparison.
        float lastX = -1;
        for (const char* name : hud.buttons) {
            plat::DisplayObject* b = named(k, name);
            ASSERT_NE(b, nullptr) << name;
            // Measured in the stage's coordinates, so the result does not depend on which
            // container holds the button.
            const plat::Rect r = b->bounds(b->stage());
            // Design height 300 is 450 pixels on this class. All four buttons must share that y,
            // whatever their own heights are.
            EXPECT_FLOAT_EQ(r.y, static_cast<float>(AssetsManager::convertHeight(300))) << name;
            EXPECT_GT(r.x, lastX) << name << " stands left to right";
            lastX = r.x;
        }
    }
}

}  // namespace
