// Every screen of both shops on three screen classes: buttons, slots, price labels and texts lie inside
// their panel and the stage, and no two buttons overlap.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AssetsManager.h"
#include "DressScreensKit.h"
#include "GameSceneProbe.h"
#include "platform/display/Button.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "scenes/GameScene.h"
#include "screens/ShopSlot.h"
#include "utils/GameVars.h"

namespace {

// Our panels' pictures: their frame takes this share of the picture's shorter side on every edge.
const char* const kPanels[] = {"upgradebox", "jewelmenu_box"};
constexpr float kFrameShare = 0.06f;
// Rounding of a scaled picture or a text's pixel grid.
constexpr float kSlack = 1.0f;

struct Box {
    float x0, y0, x1, y1;
    bool holds(const Box& b) const {
        return b.x0 >= x0 - kSlack && b.y0 >= y0 - kSlack && b.x1 <= x1 + kSlack && b.y1 <= y1 + kSlack;
    }
    bool holdsPoint(float x, float y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    bool overlaps(const Box& b) const {
        return std::min(x1, b.x1) - std::max(x0, b.x0) > kSlack && std::min(y1, b.y1) - std::max(y0, b.y0) > kSlack;
    }
    float cx() const { return (x0 + x1) / 2; }
    float cy() const { return (y0 + y1) / 2; }
};

std::string show(const Box& b) {
    std::ostringstream s;
    s << "(" << b.x0 << ", " << b.y0 << ") - (" << b.x1 << ", " << b.y1 << ")";
    return s.str();
}

// A rectangle of an object's own space, on the stage.
Box onStage(const plat::DisplayObject& o, float x, float y, float w, float h) {
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (plat::Point p : {plat::Point{x, y}, plat::Point{x + w, y}, plat::Point{x, y + h}, plat::Point{x + w, y + h}}) {
        const plat::Point g = o.localToGlobal(p);
        b = {std::min(b.x0, g.x), std::min(b.y0, g.y), std::max(b.x1, g.x), std::max(b.y1, g.y)};
    }
    return b;
}

Box boundsOf(const plat::DisplayObject& o) {
    const plat::Rect r = o.bounds(o.stage());
    return {r.x, r.y, r.right(), r.bottom()};
}

// Where a text's rendered lines stand, aligned in its box as they are drawn (not cut at the box).
Box renderedText(plat::TextField& t) {
    const float tw = t.textWidth(), th = t.textHeight();
    const float fx[] = {0, (t.boxWidth() - tw) / 2, t.boxWidth() - tw};
    const float fy[] = {0, (t.boxHeight() - th) / 2, t.boxHeight() - th};
    return onStage(t, fx[static_cast<int>(t.hAlign())], fy[static_cast<int>(t.vAlign())], tw, th);
}

struct Thing {
    std::string what;
    Box box;
    bool button;
};

struct Panel {
    Box outer, inner;
};

// What one screen shows: panels, and the buttons, slots and texts to check.
struct Survey {
    std::vector<Panel> panels;  // bottom to top
    std::vector<Thing> things;
};

bool isPanel(const plat::Image& img) {
    for (const char* name : kPanels)
        if (img.texture() && img.texture() == AssetsManager::getTexture(name)) return true;
    return false;
}

std::string nameOf(const plat::DisplayObject& o) {
    std::string path;
    for (const plat::DisplayObject* p = &o; p && p->parent(); p = p->parent())
        if (!p->name().empty()) return p->name() + (path.empty() ? "" : "/" + path);
    return "unnamed";
}

void walk(plat::DisplayObject& o, Survey& s) {
    if (!o.drawn()) return;
    if (auto* img = dynamic_cast<plat::Image*>(&o); img && isPanel(*img)) {
        const float tw = static_cast<float>(img->texture()->width()), th = static_cast<float>(img->texture()->height());
        const float in = std::min(tw, th) * kFrameShare;
        s.panels.push_back({onStage(*img, 0, 0, tw, th), onStage(*img, in, in, tw - 2 * in, th - 2 * in)});
        return;
    }
    if (auto* t = dynamic_cast<plat::TextField*>(&o)) {
        if (!t->text().empty()) {
            s.things.push_back({"text \"" + t->text() + "\"", renderedText(*t), false});
            // A text wider or taller than its box is cut at the box's edges.
            const Box box = onStage(*t, 0, 0, t->boxWidth(), t->boxHeight());
            const Box drawn = renderedText(*t);
            EXPECT_TRUE(box.holds(drawn))
                << "text \"" << t->text() << "\" is cut by its box: " << show(drawn) << " in " << show(box);
        }
        return;
    }
    if (auto* b = dynamic_cast<plat::Button*>(&o)) s.things.push_back({"button " + nameOf(*b), boundsOf(*b), true});
    if (auto* slot = dynamic_cast<ShopSlot*>(&o))
        s.things.push_back({"slot " + nameOf(*slot), boundsOf(*slot->box()), false});
    if (auto* c = dynamic_cast<plat::DisplayObjectContainer*>(&o))
        for (const auto& child : c->children()) walk(*child, s);
}

// Two buttons that a screen shows over each other on purpose.
struct Allowed {
    std::string a, b;
};

// Checks one screen as it stands now, and writes its picture ("layout-<screen>-<class>.png").
void checkScreen(DressScreensKit& k, const std::string& screen, bool expectPanel,
                 const std::vector<Allowed>& allowedOverlaps = {}) {
    const std::string size =
        std::to_string(k.h().stage().stageWidth()) + "x" + std::to_string(k.h().stage().stageHeight());
    SCOPED_TRACE(screen + " on " + size);
    k.frames(1);
    std::string file = "layout-" + screen + "-" + size;
    std::replace(file.begin(), file.end(), ' ', '-');
    k.screenshot(file);
    Survey s;
    walk(k.h().stage(), s);
    ASSERT_FALSE(s.things.empty());
    if (expectPanel) {
        ASSERT_FALSE(s.panels.empty()) << "no panel found";
    }
    const Box stage{0, 0, static_cast<float>(k.h().stage().stageWidth()),
                    static_cast<float>(k.h().stage().stageHeight())};
    for (const Thing& t : s.things) {
        EXPECT_TRUE(stage.holds(t.box)) << t.what << " sticks out of the stage: " << show(t.box);
        // A thing whose middle lies on a panel belongs to the topmost such panel, inside its frame.
        for (auto p = s.panels.rbegin(); p != s.panels.rend(); ++p) {
            if (!p->outer.holdsPoint(t.box.cx(), t.box.cy())) continue;
            EXPECT_TRUE(p->inner.holds(t.box))
                << t.what << " sticks out of its panel: " << show(t.box) << " on the face " << show(p->inner);
            break;
        }
    }
    auto allowed = [&](const std::string& a, const std::string& b) {
        for (const Allowed& x : allowedOverlaps)
            if ((a.find(x.a) != std::string::npos && b.find(x.b) != std::string::npos) ||
                (a.find(x.b) != std::string::npos && b.find(x.a) != std::string::npos))
                return true;
        return false;
    };
    for (std::size_t i = 0; i < s.things.size(); ++i)
        for (std::size_t j = i + 1; j < s.things.size(); ++j) {
            const Thing &a = s.things[i], &b = s.things[j];
            if (a.button && b.button && a.box.overlaps(b.box) && !allowed(a.what, b.what))
                ADD_FAILURE() << a.what << " " << show(a.box) << " overlaps " << b.what << " " << show(b.box);
        }
}

// The first drawn object named `name`, or null.
plat::DisplayObject* find(plat::DisplayObject& o, const std::string& name) {
    if (!o.drawn()) return nullptr;
    if (o.name() == name) return &o;
    if (auto* c = dynamic_cast<plat::DisplayObjectContainer*>(&o))
        for (const auto& child : c->children())
            if (auto* hit = find(*child, name)) return hit;
    return nullptr;
}

void tapNamed(DressScreensKit& k, const std::string& name) {
    plat::DisplayObject* o = find(k.h().stage(), name);
    ASSERT_NE(o, nullptr) << name;
    k.tap(*o);
    k.frames(1);
}

// Money and flags that fill every line, price and tick of the screens.
void fillState() {
    GameVars::level = GameVars::jewellevel = 7;
    GameVars::score = GameVars::jewelscore = 12345;
    GameVars::scores = 1180;
    GameVars::targetscore = 1200;
}

class ScreenLayout : public ::testing::TestWithParam<ScreenClass> {};

TEST_P(ScreenLayout, TopMenuAndExitDialog) {
    DressScreensKit k(nullptr, GetParam());
    k.go("MainMenu");
    checkScreen(k, "top menu", true);
    k.back();
    checkScreen(k, "top menu exit dialog", true);
}

TEST_P(ScreenLayout, DressMenuMapAndEndScreens) {
    DressScreensKit k(nullptr, GetParam());
    k.seed({{"storelevel", "9"}, {"levels", "7"}, {"score", "12345"}});
    k.go("Menu");
    k.passIntro();
    checkScreen(k, "dress menu", false);
    tapNamed(k, "play_01");
    checkScreen(k, "dress level map", true);
    for (const char* command : {"Help", "LevelUp", "GameOver", "GameWon"}) {
        fillState();
        k.go(command);
        checkScreen(k, std::string("dress ") + command, true);
    }
}

TEST_P(ScreenLayout, DressShopPagesAndChooser) {
    DressScreensKit k(nullptr, GetParam());
    fillState();
    k.go("Shops");
    checkScreen(k, "dress shop page 1", true);
    tapNamed(k, "newupgrades_0001");
    checkScreen(k, "dress shop page 2", true);
    tapNamed(k, "chooserButton");
    checkScreen(k, "decoration chooser", true);
}

// The play scenes: the start box, the HUD alone, and each box the HUD opens.
void checkPlay(DressScreensKit& k, const std::string& shop, const std::string& ok, const std::string& pause,
               const std::string& resume, const std::string& help, const std::string& helpBack) {
    checkScreen(k, shop + " start box", true);
    tapNamed(k, ok);
    checkScreen(k, shop + " HUD", false);
    tapNamed(k, pause);
    checkScreen(k, shop + " pause box", true);
    tapNamed(k, resume);
    tapNamed(k, help);
    checkScreen(k, shop + " help box", true);
    tapNamed(k, helpBack);
    k.back();
    checkScreen(k, shop + " exit box", true);
}

TEST_P(ScreenLayout, DressPlayBoxesAndHud) {
    DressScreensKit k(nullptr, GetParam());
    k.seed({{"levels", "12"}, {"score", "123456"}});
    k.go("Games");
    checkPlay(k, "dress", "ok_01", "pause_01", "continue_01", "help_1", "back_01");
}

TEST_P(ScreenLayout, JewelMenuMapShopAndEndScreens) {
    DressScreensKit k(nullptr, GetParam());
    k.seed({{"storejewellevel", "9"}, {"jewellevels", "7"}, {"jewelscore", "12345"}});
    k.go("JewelMenu");
    checkScreen(k, "jewellery menu", true);
    tapNamed(k, "jewelplay_0001");
    checkScreen(k, "jewellery level map", true);
    for (const char* command : {"JewelHelp", "JewelLevelUp", "JewelGameOver", "JewelGameWon"}) {
        fillState();
        k.go(command);
        checkScreen(k, std::string("jewellery ") + command, true);
    }
    fillState();
    k.go("JewelShop");
    checkScreen(k, "jewellery shop", true);
}

TEST_P(ScreenLayout, JewelPlayBoxesAndHud) {
    DressScreensKit k(nullptr, GetParam());
    k.seed({{"jewellevels", "12"}, {"storejewellevel", "12"}, {"jewelscore", "123456"}});
    k.go("JewelGame");
    checkPlay(k, "jewellery", "jewelok_0001", "jewelpause_01", "jewelcontinue_0001", "jewelhelp_01", "jewelback_0001");
}

// The HUD's values at their longest (the last level's three-digit clock, six-digit money) stay on the
// dress strip, inside their own boxes and clear of the HUD buttons.
TEST_P(ScreenLayout, HudAtItsLongestStaysOnTheStrip) {
    DressScreensKit k(nullptr, GetParam());
    k.seed({{"levels", "25"}, {"storelevel", "25"}, {"score", "123456"}, {"checkPlayed", "2"}});
    k.go("Menu");  // the menu reads the store in
    k.passIntro();
    GameVars::level = 25;  // as the level map sets it
    k.go("Games");
    tapNamed(k, "ok_01");
    checkScreen(k, "dress HUD at its longest", false);
    auto* scene = k.scene<GameScene>();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(inside(scene).decor().hud);
    const Box strip = boundsOf(*inside(scene).decor().hud);
    Survey s;
    walk(k.h().stage(), s);
    float buttonsLeft = 1e9f;
    for (const Thing& t : s.things)
        if (t.button && t.box.y0 >= strip.y0 - 4 * kSlack) buttonsLeft = std::min(buttonsLeft, t.box.x0);
    int texts = 0;
    for (const Thing& t : s.things) {
        if (t.button || t.box.cy() < strip.y0) continue;
        ++texts;
        EXPECT_TRUE(t.box.x0 >= strip.x0 - kSlack && t.box.x1 <= strip.x1 + kSlack)
            << t.what << " runs off the HUD strip: " << show(t.box) << " on " << show(strip);
        EXPECT_LE(t.box.x1, buttonsLeft + kSlack) << t.what << " runs under the HUD buttons";
    }
    EXPECT_GE(texts, 8) << "the HUD's labels and values were not found";
}

INSTANTIATE_TEST_SUITE_P(Classes, ScreenLayout, ::testing::Values(kDesignClass, kHdpiClass, kXhdpiClass),
                         [](const ::testing::TestParamInfo<ScreenClass>& i) {
                             return "c" + std::to_string(i.param.width) + "x" + std::to_string(i.param.height);
                         });

}  // namespace
