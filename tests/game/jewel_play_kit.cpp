/*
 * Runs the jewellery play scene on saved progress held in memory and plays it through simulated
 * touches. The constructor writes the progress before it makes the scene, and a listener on the
 * root gathers the commands the scene sends up, which is how runUntilCommand knows that a level
 * has ended. Gestures aim at the middle of an object's bounds and go through the harness.
 * serveStep and randomAction pick one gesture from the scene's present state, and time moves on
 * only when the caller asks for frames.
 */
#include "jewel_play_kit.h"

#include "DressPlayKit.h"
#include "events/GameEvent.h"
#include "jewelery/GameSceneJewel.h"
#include "objects/custMainjewel.h"
#include "objects/itemjewels.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/store/MemorySecureStore.h"
#include "utils/GameVars.h"
#include "utils/Settings.h"

namespace {
constexpr double kFrameMs = 1000.0 / 30.0;
}

// The comma expression loads the art before the harness is built from its configuration, and the
// scene, made in the body, comes after both.
JewelPlayKit::JewelPlayKit(int level, std::vector<std::string> owned, std::uint64_t seed, double money, int unlocked)
    : h((DressPlayKit::loadArt(), plat::HarnessConfig{800, 480, 0, 0, 480, 320, seed, 30}))
{
    // The game's variables are global, so values left by an earlier kit in the same process are
    // cleared first.
    GameVars::resetToLaunch();
    store = std::make_shared<plat::MemorySecureStore>();
    auto& e = store->entries();
    e[Settings::keyOf("jewellevels")] = std::to_string(level);
    // The highest unlocked level is never stored below the one being played: level 9 with the
    // default unlocked 1 stores 9.
    e[Settings::keyOf("storejewellevel")] = std::to_string(std::max(level, unlocked));
    e[Settings::keyOf("jewelscore")] = Settings::numberText(money);
    for (const std::string& flag : owned)
        e[Settings::keyOf(flag)] = "true";
    Settings::setStore(store);
    // Progress kept in memory from an earlier kit would otherwise mix with the entries just
    // written.
    Settings::progressObject.clear();
    root = std::make_shared<plat::Sprite>();
    // Listening starts before the scene is added, so a command sent while it is being added is
    // recorded too. The cast relies on each event of this type being a GameEvent.
    root->addEventListener(GameEvent::CONTROL_TYPE,
                           [this](plat::Event& ev) { commands.push_back(static_cast<GameEvent&>(ev).command); });
    h.stage().addChild(root);
    scene = std::make_shared<GameSceneJewel>();
    root->addChild(scene);
}

JewelPlayKit::~JewelPlayKit()
{
    // The scene leaves the stage while its store is still set. The store is global, so it is then
    // cleared for the next user.
    root->removeFromParent(true);
    Settings::setStore(nullptr);
}

void JewelPlayKit::frame()
{
    // The clock moves first, so the scene's frame handler already sees the new time. Thirty calls
    // make one second.
    h.advanceMs(kFrameMs);
    scene->dispatchEventWith("enterFrame");
}

void JewelPlayKit::frames(int n)
{
    for (int i = 0; i < n; ++i)
        frame();
}

bool JewelPlayKit::runUntilCommand(int limit)
{
    return runUntil([this] { return !commands.empty(); }, limit);
}

plat::Point JewelPlayKit::middleOf(const plat::DisplayObject& o)
{
    const plat::Rect b = o.bounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
}

void JewelPlayKit::tap(const plat::DisplayObject& target)
{
    const plat::Point p = middleOf(target);
    h.tap(p.x, p.y);
}

void JewelPlayKit::begin(const plat::DisplayObject& from, int id)
{
    const plat::Point p = middleOf(from);
    h.touch(id, plat::TouchPhase::Began, p.x, p.y);
}

void JewelPlayKit::moveTo(plat::Point to, int id) { h.touch(id, plat::TouchPhase::Moved, to.x, to.y); }

void JewelPlayKit::end(plat::Point at, int id) { h.touch(id, plat::TouchPhase::Ended, at.x, at.y); }

void JewelPlayKit::drag(const plat::DisplayObject& from, plat::Point to, int id)
{
    begin(from, id);
    moveTo(to, id);
    end(to, id);
}

void JewelPlayKit::startPlay()
{
    // Without an open box, or without that button on it, this does nothing, so it can be called on
    // any level.
    if (scene->box)
        if (plat::Button* ok = scene->box->button("jewelok_0001"))
            tap(*ok);
}

std::shared_ptr<JewelCust> JewelPlayKit::customer(std::size_t slot) const
{
    if (!scene->customer || slot >= scene->customer->arrayCust.size())
        return nullptr;
    return scene->customer->arrayCust[slot].rec;
}

std::vector<std::shared_ptr<JewelCust>> JewelPlayKit::customers() const
{
    std::vector<std::shared_ptr<JewelCust>> out;
    if (scene->customer)
        for (const CustSlot<JewelCust>& s : scene->customer->arrayCust)
            if (!s.empty())
                out.push_back(s.rec);
    return out;
}

plat::Point JewelPlayKit::zoneOf(const JewelCust& c) const
{
    // A customer without a zone gives the stage corner, which is no real target, so callers that
    // aim at her check quadName first.
    return c.quadName ? middleOf(*c.quadName) : plat::Point{0, 0};
}

std::string JewelPlayKit::saved(const std::string& field) const
{
    const auto it = store->entries().find(Settings::keyOf(field));
    return it == store->entries().end() ? std::string() : it->second;
}

bool JewelPlayKit::serveStep()
{
    if (scene->Paused || scene->levelEnded())
        return false;
    // Cash comes before customers, and each call makes one gesture at most, so a caller has to
    // keep calling with frames in between.
    for (auto& pile : scene->cashArr)
        if (pile->visible()) {
            tap(*pile);
            return true;
        }
    for (const auto& c : customers()) {
        if (!c->quadName || !c->jewelname)
            continue;
        itemjewels& wish = *c->jewelname;
        if (c->State == JewelState::AskingOrder && wish.visible() && wish.draggable) {
            drag(wish, zoneOf(*c));
            return true;
        }
        if (c->State != JewelState::AskingPack)
            continue;
        // Packing takes two calls: one drags the wish into the box, a later one finds it there and
        // hands the box over. A wish that can be neither given nor packed now leaves the turn to
        // the next customer.
        if (scene->injewelBox() == &wish) {
            drag(*scene->jewelBox, zoneOf(*c));
            return true;
        }
        if (wish.visible() && wish.draggable) {
            drag(wish, middleOf(*scene->jewelBox));
            return true;
        }
    }
    return false;
}

void JewelPlayKit::randomAction(std::mt19937& rng)
{
    if (scene->levelEnded())
        return;
    // Held shared: a tap may remove what it touched (the reset button, the cup).
    std::vector<plat::DisplayObjectPtr> things;
    for (auto& p : scene->ornamentsArr)
        things.push_back(p);
    for (auto& p : scene->cashArr)
        things.push_back(p);
    for (plat::DisplayObjectPtr o : {plat::DisplayObjectPtr(scene->jewelBox), plat::DisplayObjectPtr(scene->coffeeMaker),
                                     plat::DisplayObjectPtr(scene->cup), plat::DisplayObjectPtr(scene->resetBtn)})
        if (o)
            things.push_back(o);
    std::vector<plat::Point> targets;
    for (const auto& c : customers())
        if (c->quadName)
            targets.push_back(zoneOf(*c));
    if (scene->jewelBox)
        targets.push_back(middleOf(*scene->jewelBox));
    // This point also keeps the list from being empty, which the index draw below needs. The
    // braces draw x before y, so a seed gives the same sequence each run.
    targets.push_back({std::uniform_real_distribution<float>(0, 800)(rng),
                       std::uniform_real_distribution<float>(0, 480)(rng)});
    const plat::DisplayObjectPtr fromPtr = things[std::uniform_int_distribution<std::size_t>(0, things.size() - 1)(rng)];
    const plat::DisplayObject& from = *fromPtr;
    const plat::Point to = targets[std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(rng)];
    // Of the six equally likely draws, 0, 1 and 2 each have a special gesture, and 3 to 5 fall to
    // the plain drag, which is thus half of all actions.
    switch (std::uniform_int_distribution<int>(0, 5)(rng)) {
    case 0: tap(from); break;
    case 1:  // a second finger taps while the first one drags
        begin(from, 1);
        moveTo(to, 1);
        tap(*things[std::uniform_int_distribution<std::size_t>(0, things.size() - 1)(rng)]);
        end(to, 1);
        break;
    case 2: begin(from); moveTo(to); h.touch(0, plat::TouchPhase::Cancelled, to.x, to.y); break;
    default: drag(from, to); break;
    }
}
