/*
 * Plays a dress level through taps on the stage, as a player would, and reads the scene's state
 * through inside(). Both constructors end in start(), which sets the progress and then enters the
 * level. tap() aims at the middle of a target's picture and counts in lostTaps the taps that
 * something unrelated would receive; press() does the tapping without that check. askAtStand()
 * brings one customer to a wanted request, serveStep() chooses one useful tap from the state of
 * the level, and randomTap() presses whatever chance picks.
 */
#include "DressPlayKit.h"

#include <algorithm>
#include <random>

#include "AssetsManager.h"
#include "GameSceneProbe.h"
#include "events/GameEvent.h"
#include "objects/CustMain.h"
#include "objects/hero.h"
#include "objects/heroAdd.h"
#include "objects/items.h"
#include "platform/display/Button.h"
#include "platform/display/Fonts.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "play/PlayHud.h"
#include "scenes/GameScene.h"
#include "support/MemorySecureStore.h"
#include "utils/DeviceManager.h"
#include "utils/GameVars.h"
#include "utils/Settings.h"

DressPlayKit::DressPlayKit(int level, const std::vector<std::string>& owned, uint64_t seed, double money,
                           int windowWidth, int windowHeight)
    : PlayKit(seed, windowWidth, windowHeight) {
    start(level, owned, money);
}

DressPlayKit::DressPlayKit(ScreenClass screen, int level, const std::vector<std::string>& owned, uint64_t seed,
                           double money)
    : PlayKit(seed, 0, 0, DeviceManager::Profile{screen.dpi, {screen.width, screen.height}}) {
    start(level, owned, money);
}

void DressPlayKit::start(int level, const std::vector<std::string>& owned, double money) {
    Settings::setStore(store);
    // Progress is shared by the whole program, so what an earlier level left is dropped before the
    // new values go in. All of this comes before enter(), so that the level starts with it.
    Settings::progressObject.clear();
    Settings::progressObject["levels"] = static_cast<double>(level);
    Settings::progressObject["score"] = money;
    // Owned flags are stored as the text "true", not as a boolean.
    for (const std::string& flag : owned) Settings::progressObject[flag] = std::string("true");
    enter();
}

plat::Point DressPlayKit::pictureMiddle(plat::DisplayObject& o) {
    plat::DisplayObject* pic = &o;
    // A container's first child stands for its picture, so further children that widen its bounds
    // do not move the point that gets tapped.
    if (auto* c = dynamic_cast<plat::DisplayObjectContainer*>(&o); c && c->numChildren() > 0) pic = c->childAt(0).get();
    const plat::Rect b = pic->bounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
}

plat::DisplayObject* DressPlayKit::thingAt(plat::Point stagePoint) {
    const GameSceneProbe in = inside(scene);
    const plat::DisplayObject* layers[] = {in.Bg().get(), in.Bg1().get(), in.Bg2().get(), in.Bg3().get()};
    plat::DisplayObject* hit = h.stage().hitTest(stagePoint);
    // Climbs from the object hit to the ancestor that sits directly on one of the four layers. The
    // result is null when nothing was hit or the climb leaves the top without meeting a layer.
    while (hit && std::find(std::begin(layers), std::end(layers), hit->parent()) == std::end(layers))
        hit = hit->parent();
    return hit;
}

// Stands count from 1. Returns null as soon as one of the waits runs out.
std::shared_ptr<DressCust> DressPlayKit::askAtStand(int stand, int tries) {
    const auto state = [](const std::shared_ptr<DressCust>& c) { return c ? c->State : DressState::None; };
    std::shared_ptr<DressCust> c;
    // The customer is looked up again at every check, since there may be none at first; from here
    // on the same record is followed.
    if (!runUntil([&] { return state(c = customer(0)) == DressState::sitWait; }, 600)) return nullptr;
    tapCustomer(*c);
    if (!runUntil([&] { return c->State == DressState::Ordered; }, 600)) return nullptr;
    items& dress = *inside(scene).MainDressArr().at(stand - 1);
    c->dressNum = dress.dressNum;  // she wishes the dress of that stand
    // With 0 tries she is expected to go straight to asking for the cash counter, otherwise for a
    // dressing room.
    c->dressTestNum = tries;
    tap(dress);
    const DressState asks = tries > 0 ? DressState::AskDressingRoom : DressState::AskCashCounter;
    if (!runUntil([&] { return c->State == asks; }, 900)) return nullptr;
    return c;
}

DressPlayKit::Landing DressPlayKit::landing(const plat::DisplayObject& target, plat::Point stagePoint) {
    const plat::DisplayObject* hit = h.stage().hitTest(stagePoint);
    // A hit on a descendant of the target counts as the target.
    for (const plat::DisplayObject* o = hit; o; o = o->parent())
        if (o == &target) return Landing::Target;
    if (inside(scene).customer())
        for (const CustSlot<DressCust>& s : inside(scene).customer()->arrayCust)
            if (s.figure && hit &&
                (hit == s.figure.get() || (s.figure->numChildren() > 0 && hit == s.figure->childAt(0).get())))
                return Landing::Body;
    return Landing::Other;
}

void DressPlayKit::tap(plat::DisplayObject& target) {
    // Checked before the press, which may change what lies at that point.
    lostTaps += landing(target, pictureMiddle(target)) == Landing::Other;
    press(target);
}

void DressPlayKit::press(plat::DisplayObject& target) {
    const plat::Point p = pictureMiddle(target);
    h.tap(p.x, p.y);
    ++taps;
}

void DressPlayKit::startPlay() {
    if (plat::Button* ok = boxButton("ok_01")) tap(*ok);
}

void DressPlayKit::tapCashPile() { tap(*inside(scene).cash()); }

bool DressPlayKit::assistantIdle() const {
    return inside(scene).herose() && !inside(scene).herose()->startActions && !inside(scene).herose()->walk &&
           inside(scene).orders().empty();
}

int DressPlayKit::queueSize() const { return static_cast<int>(inside(scene).orders().size()); }

items* DressPlayKit::freeRoom() {
    // Room 3 is looked at only when the level has it in use; null means that no room is both
    // visible and empty.
    const int rooms = inside(scene).room3Usable() ? 3 : 2;
    for (int r = 1; r <= rooms; ++r)
        if (!scene->dressingRoom(r)->fill && scene->dressingRoom(r)->visible()) return scene->dressingRoom(r).get();
    return nullptr;
}

items* DressPlayKit::dressOfType(int type, bool free) {
    // With free set, stands whose fill flag is on are passed over; without it any stand of the
    // type will do.
    for (auto& d : inside(scene).MainDressArr())
        if (d->dressNum == type && (!free || !d->fill)) return d.get();
    return nullptr;
}

void DressPlayKit::tapCustomer(const DressCust& c) {
    // The record is matched by address, because the figure to tap is kept beside it in the slot.
    // Without a figure nothing is tapped.
    for (const CustSlot<DressCust>& s : inside(scene).customer()->arrayCust)
        if (s.rec.get() == &c && s.figure) {
            tap(*s.figure);
            return;
        }
}

// One serving tap: the target when the assistant stands by the customer, else the customer.
void DressPlayKit::tapFor(const DressCust& c, bool attended, plat::DisplayObject& target) {
    if (attended)
        tap(target);
    else
        tapCustomer(c);
}

// What a player who serves everybody taps next, by the first customer that needs something.
void DressPlayKit::serveStep() {
    // Makes one tap at most, so it has to be called again as the level moves on.
    if (inside(scene).Paused() || scene->levelEnded()) return;
    if (inside(scene).cash() && inside(scene).cash()->visible()) {
        tapCashPile();  // the pile needs no assistant
        return;
    }
    // The assistant's position decides below which customer is attended, so nothing is chosen
    // while the assistant walks, acts or has orders queued.
    if (!assistantIdle()) return;
    const int heroAt = inside(scene).herose()->rec->positionNum;
    for (const auto& c : customers()) {
        const bool attended = c->positionNum == heroAt;
        if (c->State == DressState::sitWithAngry && attended) {
            tap(*inside(scene).counter());  // an angry customer leaves only once the assistant walks away
            return;
        }
        if (c->State == DressState::AskingPack) {
            tap(*inside(scene).pack2());
            return;
        }
        // While the counter is taken, this customer is passed over and the next one gets a turn.
        if (c->State == DressState::AskCashCounter && !inside(scene).counter()->fill) {
            tapFor(*c, attended, *inside(scene).counter());
            return;
        }
        if (c->State == DressState::AskDressingRoom) {
            items* room = freeRoom();
            // A full set of rooms holds up this customer only, so the search goes on.
            if (!room) continue;
            tapFor(*c, attended, *room);
            return;
        }
        if (c->State == DressState::AskingNextDress) {
            // When the assistant's dressNum is already the wanted one, at a position from 2 to 7,
            // the tap goes to the customer's room; otherwise to the dress. The room is the
            // position minus 7, so position 9 means room 2.
            if (inside(scene).herose()->rec->dressNum == c->dressNum && heroAt >= 2 && heroAt <= 7) {
                tap(*scene->dressingRoom(c->positionNum - 7));
            } else if (items* d = dressOfType(c->dressNum, false)) {
                tap(*d);
            }
            return;
        }
        if (c->State == DressState::Ordered) {
            items* d = dressOfType(c->dressNum, true);
            if (!d) continue;
            tapFor(*c, attended, *d);
            return;
        }
        if (c->State == DressState::sitWait) {
            tapCustomer(*c);
            return;
        }
    }
}

bool DressPlayKit::tapFirst(const std::vector<plat::DisplayObject*>& targets) {
    for (plat::DisplayObject* t : targets)
        if (t && t->visible()) {
            tap(*t);
            return true;
        }
    return false;
}

void DressPlayKit::randomTap(std::mt19937& rng) {
    std::vector<plat::DisplayObject*> targets;
    // Before there is a customer manager, an empty list takes the place of its slots.
    for (const CustSlot<DressCust>& s :
         inside(scene).customer() ? inside(scene).customer()->arrayCust : std::vector<CustSlot<DressCust>>{})
        if (!s.empty() && s.figure) targets.push_back(s.figure.get());
    for (auto& d : inside(scene).MainDressArr()) targets.push_back(d.get());
    for (int i = 1; i <= 6; ++i) targets.push_back(scene->dressingRoom(i).get());
    for (auto* p : {&inside(scene).counter(), &inside(scene).pack1(), &inside(scene).pack2(), &inside(scene).pack3(),
                    &inside(scene).cash()})
        targets.push_back(p->get());
    if (inside(scene).hud())
        for (auto* b : {&inside(scene).hud()->menu, &inside(scene).hud()->help, &inside(scene).hud()->sound,
                        &inside(scene).hud()->pause})
            targets.push_back(b->get());
    // Every box button but the two that leave the level.
    if (inside(scene).box())
        for (const auto& b : inside(scene).box()->buttons())
            if (b.action != PlayBox::Action::Yes && b.action != PlayBox::Action::Menu)
                targets.push_back(b.button.get());
    if (targets.empty()) return;
    std::uniform_int_distribution<std::size_t> pick(0, targets.size() - 1);
    plat::DisplayObject* t = targets[pick(rng)];
    // The pick may be null, hidden or off the stage; the call then taps nothing, though it has
    // used up a number from rng. press() is used so that a blocked tap does not count as lost.
    if (t && t->visible() && t->stage()) press(*t);  // it may lie under an open box
}

int DressPlayKit::seatedCount() const {
    int n = 0;
    // Each comparison adds 0 or 1. Positions 8 to 10 are those that serveStep() turns into rooms 1
    // to 3.
    for (const auto& c : customers()) n += c->positionNum >= 8 && c->positionNum <= 10;
    return n;
}

// The 21 flag names in the form start() takes, from upItem1 to upUpgrade14.
std::vector<std::string> DressPlayKit::everythingOwned() {
    std::vector<std::string> owned;
    for (int i = 1; i <= 7; ++i) owned.push_back("upItem" + std::to_string(i));
    for (int i = 1; i <= 14; ++i) owned.push_back("upUpgrade" + std::to_string(i));
    return owned;
}
