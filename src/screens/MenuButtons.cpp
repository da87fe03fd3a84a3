/*
 * Tells which shared menu button an event came from, opens the store and social links, and lets
 * buttons go. Buttons not yet built are null and are skipped. removeMapButtons() takes its two off
 * the display, while dropButtons() only releases the pointers and leaves detaching to the owner.
 */
#include "screens/MenuButtons.h"

#include "platform/display/Button.h"
#include "platform/net/LinkOpener.h"
#include "utils/BuildSettings.h"

// A null button matches nothing, not even a null sender.
bool MenuButtons::is(const plat::EventDispatcher* from, const std::shared_ptr<plat::Button>& b) {
    return b && from == static_cast<const plat::EventDispatcher*>(b.get());
}

bool MenuButtons::openLink(const plat::EventDispatcher* from) const {
    if (is(from, mbBtn) || is(from, googleplayBtn) || is(from, mbBtn1)) {
        plat::LinkOpener::shared()->open(BuildSettings::storeLink());
        return true;
    }
    if (is(from, fbBtn)) {
        plat::LinkOpener::shared()->open(BuildSettings::socialLink());
        return true;
    }
    return false;
}

void MenuButtons::showButtons(bool shown) const {
    for (const auto& b : {playOut, helpOut, soundOut, mbBtn, backBtn, fbBtn, googleplayBtn})
        if (b) b->setVisible(shown);
}

void MenuButtons::removeMapButtons() {
    // Addresses are listed so that reset() empties the members themselves, not copies.
    for (auto* b : {&mbBtn1, &backBtn1}) {
        if (*b) (*b)->removeFromParent(true);
        b->reset();
    }
}

void MenuButtons::dropButtons() {
    playOut = helpOut = soundOut = mbBtn = backBtn = fbBtn = googleplayBtn = mbBtn1 = backBtn1 = nullptr;
}
