// The play boxes of both shops: each button's action, and the texts each box shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DressPlayKit.h"
#include "jewelery/JewelPlayShop.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "play/PlayBox.h"
#include "scenes/DressPlayShop.h"

namespace {

const PlayBox::Looks& dress() { return DressPlayShop::shop().boxes; }
const PlayBox::Looks& jewel() { return JewelPlayShop::shop().boxes; }

const char* const kDressHelp =
    "You are a wedding shoppe manager, your duty is to help customers to select their wedding dress.Let them see "
    "dresses and try the dress at changing rooms if required. Pack the dress for them and collect money. Manage the "
    "shoppe by keeping all items in order, so keep customers coming and serve them well.";

}  // namespace

// Each box of each shop: its buttons with their actions, and its texts in order.
TEST(PlayBoxActions, EveryButtonNamesItsActionInBothShops) {
    DressPlayKit::loadArt();
    using K = PlayBox::Kind;
    using C = PlayBox::Action;
    struct Case {
        K kind;
        const PlayBox::Looks& shop;
        std::vector<std::pair<const char*, C>> buttons;
        std::vector<std::string> texts = {};
    };
    const Case cases[] = {
        {.kind = K::Target, .shop = dress(), .buttons = {{"ok_01", C::Ok}}, .texts = {"Level 3", "Target 500"}},
        {.kind = K::Pause, .shop = dress(), .buttons = {{"menu_001", C::Menu}, {"continue_01", C::Continue}}},
        {.kind = K::Help, .shop = dress(), .buttons = {{"back_01", C::Back}}, .texts = {kDressHelp}},
        {.kind = K::Exit, .shop = dress(), .buttons = {{"yes_01", C::Yes}, {"No_01", C::No}}},
        {.kind = K::Target, .shop = jewel(), .buttons = {{"jewelok_0001", C::Ok}}, .texts = {"Level 3", "Target 500"}},
        {.kind = K::Pause,
         .shop = jewel(),
         .buttons = {{"jewelmenu_0001", C::Menu}, {"jewelcontinue_0001", C::Continue}}},
        {.kind = K::Help, .shop = jewel(), .buttons = {{"jewelback_0001", C::Back}}},
        {.kind = K::Exit, .shop = jewel(), .buttons = {{"jewelyes_0001", C::Yes}, {"jewelno_0001", C::No}}},
    };
    for (const Case& c : cases) {
        PlayBox box(c.kind, 3, 500, c.shop);
        ASSERT_EQ(box.buttons().size(), c.buttons.size());
        for (const auto& [name, action] : c.buttons) {
            SCOPED_TRACE(name);
            ASSERT_NE(box.button(name), nullptr);
            EXPECT_EQ(box.actionOf(box.button(name)), action);
        }
        EXPECT_EQ(box.actionOf(&box), C::None) << "the box itself is no button";
        EXPECT_EQ(box.actionOf(nullptr), C::None);
        std::vector<std::string> texts;
        for (const auto& t : box.texts()) texts.push_back(t->text());
        EXPECT_EQ(texts, c.texts);
    }
    PlayBox other(K::Exit, 3, 500, dress());
    PlayBox open(K::Exit, 3, 500, dress());
    EXPECT_EQ(open.actionOf(other.button("yes_01")), C::None) << "a button of another box";
}
