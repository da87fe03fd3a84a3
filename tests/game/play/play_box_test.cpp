// The play boxes' buttons: each one's action in both shops' pictures.
#include <gtest/gtest.h>

#include <vector>

#include "DressPlayKit.h"
#include "platform/display/Button.h"
#include "play/PlayBox.h"

TEST(PlayBoxActions, EveryButtonNamesItsActionInBothShops) {
    DressPlayKit::loadArt();
    using K = PlayBox::Kind;
    using C = PlayBox::Action;
    using S = PlayBox::Shop;
    struct Case {
        K kind;
        S shop;
        std::vector<std::pair<const char*, C>> buttons;
    };
    const Case cases[] = {
        {K::Target, S::Dress, {{"ok_01", C::Ok}}},
        {K::Pause, S::Dress, {{"menu_001", C::Menu}, {"continue_01", C::Continue}}},
        {K::Help, S::Dress, {{"back_01", C::Back}}},
        {K::Exit, S::Dress, {{"yes_01", C::Yes}, {"No_01", C::No}}},
        {K::Target, S::Jewel, {{"jewelok_0001", C::Ok}}},
        {K::Pause, S::Jewel, {{"jewelmenu_0001", C::Menu}, {"jewelcontinue_0001", C::Continue}}},
        {K::Help, S::Jewel, {{"jewelback_0001", C::Back}}},
        {K::Exit, S::Jewel, {{"jewelyes_0001", C::Yes}, {"jewelno_0001", C::No}}},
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
    }
    PlayBox other(K::Exit, 3, 500);
    PlayBox open(K::Exit, 3, 500);
    EXPECT_EQ(open.actionOf(other.button("yes_01")), C::None) << "a button of another box";
}
