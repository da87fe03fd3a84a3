/*
 * Plays a jewellery level by touch: the constructor fills the memory store and starts the scene,
 * and from then on the methods read the level's state through the probe and act on it only with
 * taps and drags sent to the harness. serveStep picks the next useful touch, while randomAction
 * picks one by chance. Neither runs a frame, so the caller must advance frames between calls for
 * the game to move on.
 */
#include "JewelPlayKit.h"

#include "GameSceneJewelProbe.h"
#include "events/GameEvent.h"
#include "jewelery/GameSceneJewel.h"
#include "objects/custMainjewel.h"
#include "objects/itemjewels.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "support/MemorySecureStore.h"
#include "utils/GameVars.h"
#include "utils/Settings.h"

JewelPlayKit::JewelPlayKit(int level, const std::vector<std::string>& owned, std::uint64_t seed, double money,
                           int unlocked, ScreenClass screen)
    : PlayKit(seed, 0, 0, DeviceManager::Profile{screen.dpi, {screen.width, screen.height}}) {
    // The progress must be in the store before enter(), because the scene sets itself up as it
    // joins the tree there.
    auto& e = store->entries();
    e[Settings::keyOf("jewellevels")] = std::to_string(level);
    // The highest level is never stored below the played one: level 7 with the default unlocked 1
    // stores 7.
    e[Settings::keyOf("storejewellevel")] = std::to_string(std::max(level, unlocked));
    e[Settings::keyOf("jewelscore")] = Settings::numberText(money);
    for (const std::string& flag : owned) e[Settings::keyOf(flag)] = "true";
    Settings::setStore(store);
    // This object is shared by the whole process, so values from an earlier kit would otherwise
    // remain.
    Settings::progressObject.clear();
    enter();
}

void JewelPlayKit::tap(const plat::DisplayObject& target) {
    const plat::Point p = middleOf(target);
    h.tap(p.x, p.y);
}

void JewelPlayKit::startPlay() {
    if (plat::Button* ok = boxButton("jewelok_0001")) tap(*ok);
}

void JewelPlayKit::handWish(const JewelCust& c) { drag(*c.jewelname, zoneOf(c)); }
void JewelPlayKit::packWish(const JewelCust& c) { drag(*c.jewelname, middleOf(*inside(scene).jewelBox())); }
void JewelPlayKit::handBox(const JewelCust& c) { drag(*inside(scene).jewelBox(), zoneOf(c)); }
void JewelPlayKit::handCup(const JewelCust& c) { drag(*inside(scene).cup(), zoneOf(c)); }
// Seats count from 1 and the array from 0, so seat 3 taps entry 2.
void JewelPlayKit::tapCashPile(int seat) { tap(*inside(scene).cashArr()[seat - 1]); }

plat::Point JewelPlayKit::zoneOf(const JewelCust& c) const {
    return c.quadName ? middleOf(*c.quadName) : plat::Point{0, 0};
}

std::string JewelPlayKit::saved(const std::string& field) const {
    const auto it = store->entries().find(Settings::keyOf(field));
    return it == store->entries().end() ? std::string() : it->second;
}

bool JewelPlayKit::serveStep() {
    if (inside(scene).Paused() || scene->levelEnded()) return false;
    // Money comes first: while a pile is visible, no customer is served.
    for (auto& pile : inside(scene).cashArr())
        if (pile->visible()) {
            tap(*pile);
            return true;
        }
    for (const auto& c : customers()) {
        if (!c->quadName || !c->jewelname) continue;
        itemjewels& wish = *c->jewelname;
        if (c->State == JewelState::AskingOrder && wish.visible() && wish.draggable) {
            handWish(*c);
            return true;
        }
        // Packing takes two calls: the first drags the wish into the box, and a later one, once
        // the box holds that very wish, drags the box onto her. Testing the box first keeps a
        // packed wish from being dragged again.
        if (c->State != JewelState::AskingPack) continue;
        if (scene->injewelBox() == &wish) {
            handBox(*c);
            return true;
        }
        if (wish.visible() && wish.draggable) {
            packWish(*c);
            return true;
        }
    }
    // False means only that nothing can be done at this moment; later frames may bring work.
    return false;
}

void JewelPlayKit::randomAction(std::mt19937& rng) {
    if (scene->levelEnded()) return;
    // Held shared: a tap may remove what it touched (the reset button, the cup).
    std::vector<plat::DisplayObjectPtr> things;
    for (auto& p : inside(scene).ornamentsArr()) things.push_back(p);
    for (auto& p : inside(scene).cashArr()) things.push_back(p);
    for (const plat::DisplayObjectPtr& o :
         {plat::DisplayObjectPtr(inside(scene).jewelBox()), plat::DisplayObjectPtr(inside(scene).coffeeMaker()),
          plat::DisplayObjectPtr(inside(scene).cup()), plat::DisplayObjectPtr(inside(scene).resetBtn())})
        if (o) things.push_back(o);
    std::vector<plat::Point> targets;
    for (const auto& c : customers())
        if (c->quadName) targets.push_back(zoneOf(*c));
    if (inside(scene).jewelBox()) targets.push_back(middleOf(*inside(scene).jewelBox()));
    // One random stage point is always added, so the list is never empty and size() - 1 below
    // cannot wrap around.
    targets.push_back(
        {std::uniform_real_distribution<float>(0, 800)(rng), std::uniform_real_distribution<float>(0, 480)(rng)});
    const plat::DisplayObjectPtr fromPtr =
        things[std::uniform_int_distribution<std::size_t>(0, things.size() - 1)(rng)];
    const plat::DisplayObject& from = *fromPtr;
    const plat::Point to = targets[std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(rng)];
    // Values 3 to 5 share the default case, so half of the actions are plain drags.
    switch (std::uniform_int_distribution<int>(0, 5)(rng)) {
    case 0: tap(from); break;
    case 1:  // a second finger taps while the first one drags
        begin(from, 1);
        moveTo(to, 1);
        tap(*things[std::uniform_int_distribution<std::size_t>(0, things.size() - 1)(rng)]);
        end(to, 1);
        break;
    case 2:
        begin(from);
        moveTo(to);
        // The touch is cancelled over the target instead of ended there, which exercises the
        // scene's handling of an interrupted drag.
        h.touch(0, plat::TouchPhase::Cancelled, to.x, to.y);
        break;
    default: drag(from, to); break;
    }
}
