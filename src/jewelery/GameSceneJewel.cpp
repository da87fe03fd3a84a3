/*
 * Runs a jewellery level: it builds the shop floor, keeps the customers moving, and turns touches
 * into drags, gifts, coffee and collected cash. addInitGame sets everything up, then actions does
 * one turn at a time until checkTimer ends the level. Drags share one path: a touch starts a Drag
 * session, dropTest records which customers are hit, and the matching end method asks takerOf who
 * receives the thing and raises a JewelEvent on her record. Pieces and the cup share pieceDrag_,
 * while the box has boxDrag_. Drags are cancelled before the level ends or is cleared, so nothing
 * stays in the hand.
 */
#include "jewelery/GameSceneJewel.h"
#include "jewelery/GameSceneJewelFloor.h"
#include "jewelery/JewelLevelTable.h"
#include "jewelery/JewelPlayShop.h"

#include <algorithm>

#include "AssetsManager.h"
#include "Game.h"
#include "objects/custMainjewel.h"
#include "objects/itemjewels.h"
#include "objects/items.h"
#include "objects/tileNodesJewel.h"
#include "platform/display/Button.h"
#include "platform/display/EventType.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "screens/PromoSpot.h"
#include "utils/GameVars.h"
#include "utils/ProgressCopy.h"
#include "utils/Settings.h"

namespace {

float cw(double v) { return static_cast<float>(AssetsManager::convertWidth(v)); }
float ch(double v) { return static_cast<float>(AssetsManager::convertHeight(v)); }
bool bought(int n) { return GameVars::jewelupItem[static_cast<std::size_t>(n)]; }

constexpr float kBoxX = -10, kBoxY = 90;
// The reset button lies between the jewel box (down to y 150) and the first row of rings (from
// y 178), so it covers no piece.
constexpr float kResetX = 5, kResetY = 152;
constexpr float kCupX = 442, kCupY = 135;

// One touch of a drag under way: a move moves the thing along; the touch ending drops it (true) and
// a cancelled touch puts it back (false). Other phases change nothing.
template <class Move, class End>
void followDrag(const plat::Touch& t, Move move, End end) {
    if (t.phase == plat::TouchPhase::Moved)
        move();
    else if (t.phase == plat::TouchPhase::Ended || t.phase == plat::TouchPhase::Cancelled)
        end(t.phase == plat::TouchPhase::Ended);
}

}  // namespace

GameSceneJewel::GameSceneJewel() : PlayScene(JewelPlayShop::shop()) {}

GameSceneJewel::~GameSceneJewel() = default;

// ---- shared pieces for the customers

std::vector<int>& GameSceneJewel::kindList(int itemCount) {
    // The order must follow itemCount 1 to 5. Values outside are clamped, so 0 gives necklaceArr
    // and 9 gives pendentArr.
    std::vector<int>* lists[] = {&necklaceArr, &bangleArr, &ringArr, &earingArr, &pendentArr};
    return *lists[std::clamp(itemCount, 1, 5) - 1];
}

std::shared_ptr<itemjewels> GameSceneJewel::pieceOf(int itemCount, int variant) const {
    for (const auto& p : ornamentsArr)
        if (p->itemCount == itemCount && p->numCount == variant) return p;
    return nullptr;
}

// addInitGame makes the arrow only in level 1, so elsewhere this does nothing. The offset is in
// design units and is added to the target's own position, not to its bounds.
void GameSceneJewel::pointArrowAt(const plat::DisplayObject& target, float dx, float dy) {
    if (arrow) arrow->setPosition(target.x() + cw(dx), target.y() + ch(dy));
}

// ---- building the level

void GameSceneJewel::addInitGame() {
    PromoSpot::hide();
    Game::getLoaded = false;
    // Saved values must be in GameVars before buildFloor, placingOrnaments and leveladding read
    // the bought items, the level and the money.
    Settings::loads();
    loadGames();
    prepareAdvert();
    cashScore.fill(0);
    // Layers come first, since picture adds straight into them. The order of the later calls
    // decides what covers what on Bg3: table, then pieces, then HUD bar.
    buildLayers();
    buildFloor();
    placingOrnaments();
    hudBar = picture("jewelhud_01", *Bg3, -3, 295);
    hudBar->setScale(1.1f);
    leveladding();
    buildHud(*Bg3);
    floorView_ = std::make_unique<GameSceneJewelFloor>(*this);
    customer = std::make_shared<custMainjewel>(*floorView_);
    Bg1->addChild(customer);
    nodes = std::make_shared<tileNodesJewel>(arraySpriteArr1, tileSprite1);
    Bg3->addChild(nodes);
    NodeCreating();
    startFrames();
    openBox(PlayBox::Kind::Target);
    if (GameVars::jewellevel == 1) {
        arrow = std::make_shared<items>("arrows");
        arrow->setVisible(false);
        arrow->setTouchable(false);
        Bg3->addChild(arrow);
    }
    GameVars::levels = GameVars::level;
    Settings::save();
}

void GameSceneJewel::buildLayers() {
    // Each layer is added above the one before, so Bg3 with the counter covers the customers on
    // Bg1 and the chairs on Bg2. The order is not that of the numbers: Bg4 lies below Bg3.
    for (auto* layer : {&flattenedSp, &Bg, &Bg1, &Bg2, &Bg4, &Bg3}) *layer = addChild(std::make_shared<plat::Sprite>());
}

std::shared_ptr<plat::Image> GameSceneJewel::picture(const std::string& name, plat::Sprite& layer, double x, double y) {
    auto img = std::make_shared<plat::Image>(AssetsManager::getTexture(name));
    img->setPosition(cw(x), ch(y));
    layer.addChild(img);
    return img;
}

void GameSceneJewel::listenTouch(plat::DisplayObject& o, void (GameSceneJewel::*handler)(plat::TouchEvent&)) {
    o.addEventListener(plat::EventType::Touch,
                       [this, handler](plat::Event& e) { (this->*handler)(static_cast<plat::TouchEvent&>(e)); });
}

void GameSceneJewel::buildFloor() {
    picture("jewelmenu_bg", *flattenedSp, 0, 0);
    flattenedSp->flatten();
    decor.push_back(picture("jewelwindow", *Bg, 100, 0));
    if (bought(24)) decor.push_back(picture("jewelmat", *Bg, 200, 148));
    if (bought(27)) decor.push_back(picture("jewelac", *Bg, 4, 0));
    if (bought(25))
        for (double x : {75.0, 400.0}) decor.push_back(picture("jewellight", *Bg, x, 0));
    const bool newChairs = bought(26);
    for (int n = 1; n <= 5; ++n)
        chairs.push_back(
            picture(newChairs ? "jewelchair_2" : "jewelchair_1", *Bg2, (newChairs ? -5 : -2) + 73 * n, 110));
    decor.push_back(picture("jeweltable_2", *Bg3, 0, 120));
    counter = picture("jeweltable_1", *Bg3, 0, 160);
    decor.push_back(counter);
    door = std::make_shared<items>("jeweldoorCloseStill");
    door->setPosition(cw(195), ch(-5));
    door->nums = 1;
    Bg->addChild(door);
    // One mirror and one hidden cash pile per seat. Seat n has its pile at cashArr[n - 1], so the
    // piles must be added in seat order; clickCash turns the index back into a seat number.
    for (int n = 1; n <= 5; ++n) {
        auto mirror = picture("jewelmirrorontable", *Bg3, 10 + 73 * n, 160);
        mirror->setScale(0.8f);
        mirrorArr.push_back(mirror);
        auto pile = picture("jewelcash_0001", *Bg3, -5 + 73 * n, 160);
        pile->setVisible(false);
        pile->setUseHandCursor(true);
        listenTouch(*pile, &GameSceneJewel::clickCash);
        cashArr.push_back(pile);
    }
    jewelBox = picture("jewelpack_0001", *Bg3, kBoxX, kBoxY);
    listenTouch(*jewelBox, &GameSceneJewel::clickBox);
    if (bought(28)) {
        coffeeMaker = picture("jewelcoffemaker_002", *Bg3, 440, 100);
        coffeeMaker->setUseHandCursor(true);
        listenTouch(*coffeeMaker, &GameSceneJewel::clickCoffee);
    }
}

void GameSceneJewel::placingOrnaments() {
    // The position in the list picks the home place and the entry picks the variant: a list of {2,
    // 5} puts variant 2 at place 0 and variant 5 at place 1.
    for (const itemjewels::Kind& kind : itemjewels::kinds()) {
        std::vector<int>& list = kindList(kind.itemCount);
        list = itemjewels::variantsOnShow(kind, GameVars::jewelupItem);
        for (std::size_t i = 0; i < list.size(); ++i) {
            auto piece = std::make_shared<itemjewels>(kind.prefix, list[i]);
            Bg3->addChild(piece);
            float x = 0, y = 0;
            itemjewels::homePlace(kind.itemCount, static_cast<int>(i), x, y);
            piece->xpos = cw(x);
            piece->ypos = ch(y);
            piece->goHome();
            piece->setUseHandCursor(kind.itemCount != 1);  // every piece but the necklaces
            listenTouch(*piece, &GameSceneJewel::clickOrn1);
            ornamentsArr.push_back(piece);
        }
    }
}

void GameSceneJewel::NodeCreating() {
    for (const tileNodesJewel::Spot& s : tileNodesJewel::floorNodes()) nodes->tileProcess(s.name, s.x, s.y);
}

// ---- the level flow

void GameSceneJewel::loadGames() { ProgressCopy::copy(ProgressCopy::Reader::JewelPlay); }

// The table gives the seconds and the target. The money is settled before startLevel is called:
// with storejewellevel at 1 it is set to 0, with 4 a replay of level 1 keeps it.
void GameSceneJewel::leveladding() {
    const int level = GameVars::jewellevel;
    GameVars::timer = JewelLevelTable::seconds(level);
    const double target = JewelLevelTable::target(level);
    // Level 1 starts the money from 0 only while no later level was ever reached, so a replay
    // of the first level never wipes earned money.
    if (level == 1 && GameVars::storejewellevel <= 1) GameVars::jewelscore = 0;
    startLevel(GameVars::timer, target);
}

// One turn of play. Customers act first, then Bg1 is sorted anew, because their moves can change
// who stands in front. While paused or after the end, only the advert is hidden.
void GameSceneJewel::actions() {
    if (!paused() && !levelEnded()) {
        customer->custActions();
        Bg1->sortChildren(&PlayScene::depthOrder);
        refreshHud();
        if (checkTimer()) return;  // the level is over: nothing of the scene is touched any more
    }
    PromoSpot::hide();
}

// Time alone does not end a level: the customers must all have left and no cash pile may still be
// visible, so the player can collect the last payments.
bool GameSceneJewel::checkTimer() {
    if (!timeIsUp() || !customer || !customer->allLeft()) return false;
    for (const auto& pile : cashArr)
        if (pile->visible()) return false;
    cancelDrags();
    endLevel();
    return true;
}

// Drags end first, since their end methods still use the box, the cup and the customers. The
// customers' intervals are stopped before the object is let go.
void GameSceneJewel::clearAll() {
    cancelDrags();
    stopPlay();
    if (customer) {
        customer->clearIntervals();
        customer->removeFromParent(true);
    }
    // The reset button is a child of the scene, not of a layer, so dropLayers does not reach it.
    removeResetButton();
    dropLayers({&Bg, &Bg1, &Bg2, &Bg4, &Bg3, &flattenedSp});
    customer.reset();
    nodes.reset();
    arrow.reset();
    forlevel1jewel.reset();
    cup.reset();
    boxDragPicture.reset();
}

// ---- boxes

// A box opens (every drag has ended as not taken) or closes: walkers stand still, or walk again.
void GameSceneJewel::pauseActors(bool still) {
    if (customer) still ? customer->pausegames() : customer->unpausegames();
}

// After a passed level the advert shows once the network was found, except after the first level
// while the start-up advert was shown.
bool GameSceneJewel::advertAfterPass() const {
    return networkReachable() && (GameVars::jewellevel != 1 || !Game::getLoaded);
}

// ---- drag and drop

itemjewels* GameSceneJewel::draggedPiece() const { return dragged_.get(); }
bool GameSceneJewel::cupDragged() const { return cupInHand_; }
bool GameSceneJewel::boxDragged() const { return boxDrag_.active(); }
bool GameSceneJewel::anyDrag() const { return dragged_ || cupInHand_ || boxDrag_.active(); }

// An idle session accepts only a touch that has just begun; an active one follows only its own id.
// With a drag held by touch 3, events of a second finger 4 are passed over.
const plat::Touch* GameSceneJewel::ownTouch(plat::TouchEvent& e, const plat::DisplayObject* target, Drag& d) const {
    for (const plat::Touch* t : e.getTouches(target))
        if (d.active() ? t->id == d.touchId : t->phase == plat::TouchPhase::Began) return t;
    return nullptr;
}

// None covers both another level and an empty slot 0; tutorialFigure relies on that before it
// reads the slot.
JewelState GameSceneJewel::tutorialState() const {
    if (GameVars::jewellevel != 1 || !customer || customer->arrayCust.empty() || customer->arrayCust[0].empty())
        return JewelState::None;
    return customer->arrayCust[0].rec->State;
}

custAdding* GameSceneJewel::tutorialFigure() const {
    return tutorialState() == JewelState::None ? nullptr : customer->arrayCust[0].figure.get();
}

void GameSceneJewel::arrowAboveCustomer() {
    if (custAdding* f = tutorialFigure()) pointArrowAt(*f, 0, -80);
}

void GameSceneJewel::arrowAtBox() { pointArrowAt(*jewelBox, 18, 20); }

// Tests every customer who would take the dragged thing: her latest hit result is kept, and she
// joins the session's candidates once, in the order of her first test.
void GameSceneJewel::dropTest(Drag& d, const plat::DisplayObject& dragged, JewelEvent given) {
    if (!customer) return;
    const plat::Rect db = dragged.bounds(this);
    for (std::size_t i = 0; i < customer->arrayCust.size(); ++i) {
        CustSlot<JewelCust>& s = customer->arrayCust[i];
        if (s.empty() || !s.figure || !custMainjewel::takes(s.rec->State, given)) continue;
        // A zone that is missing or off the display tree counts as no hit.
        const bool hit = s.rec->quadName && s.rec->quadName->parent() && db.intersects(dropZone(*s.rec->quadName));
        s.rec->coolidetype = hit;
        // Slot and figure together identify a candidate: a slot can be filled by a new customer
        // during the drag, and she must not inherit the old one's hit.
        auto same = std::find_if(d.candidates.begin(), d.candidates.end(),
                                 [&](const Candidate& c) { return c.slot == i && c.figure.lock() == s.figure; });
        if (same != d.candidates.end())
            same->hit = hit;
        else
            d.candidates.push_back({i, s.figure, hit});
    }
    // Figures replaced or gone never take a drop.
    std::erase_if(d.candidates, [&](const Candidate& c) {
        auto f = c.figure.lock();
        return !f || c.slot >= customer->arrayCust.size() || customer->arrayCust[c.slot].figure != f;
    });
}

plat::Rect GameSceneJewel::dropZone(const plat::DisplayObject& zone) const {
    plat::Rect r = zone.bounds(this);
    // Only the part above the counter's top edge takes drops. A zone from y 60 to 200 with the
    // counter at 160 is cut to height 100; one that starts at 170 gets 0 instead of -10.
    if (counter) r.height = std::max(0.0f, std::min(r.y + r.height, counter->bounds(this).y) - r.y);
    return r;
}

// Of two customers hit at once, the one listed earlier wins; among those listed by the same test
// that is the lower slot. State and figure are checked again here, as either can change after the
// last test. SIZE_MAX means no taker.
std::size_t GameSceneJewel::takerOf(const Drag& d, JewelEvent given) const {
    if (!customer) return SIZE_MAX;
    for (const Candidate& c : d.candidates) {
        if (!c.hit || c.slot >= customer->arrayCust.size()) continue;
        const CustSlot<JewelCust>& s = customer->arrayCust[c.slot];
        if (!s.empty() && s.figure && s.figure == c.figure.lock() && custMainjewel::takes(s.rec->State, given))
            return c.slot;
    }
    return SIZE_MAX;
}

void GameSceneJewel::movePiece(itemjewels& piece, const plat::Touch& t) {
    const plat::Point p = t.location(this);
    const itemjewels::Kind* k = piece.kind();
    piece.setPosition(p.x - cw(k ? k->dragX : 0), p.y - ch(k ? k->dragY : 0));
}

// In level 1 the box accepts a piece only while the guided customer is asking for a pack, and in
// no level while the box itself is in the hand.
bool GameSceneJewel::overBox(const plat::DisplayObject& piece) const {
    if (boxDrag_.active() || !jewelBox) return false;
    if (GameVars::jewellevel == 1 && tutorialState() != JewelState::AskingPack) return false;
    return piece.bounds(this).intersects(jewelBox->bounds(this));
}

void GameSceneJewel::clickOrn1(plat::TouchEvent& e) {
    if (paused() || levelEnded()) return;
    auto* piece = e.currentTargetAs<itemjewels>();
    if (!piece) return;
    // With no session yet, this touch may start one. pieceDrag_ is also active while the cup is
    // dragged; dragged_ is null then, and the comparison further down turns the event away.
    if (!pieceDrag_.active()) {
        const plat::Touch* t = ownTouch(e, piece, pieceDrag_);
        const bool allowed = GameVars::jewellevel != 1 || piece == forlevel1jewel.get();
        if (!t || !piece->draggable || !piece->visible() || dragged_ || cupInHand_ || !allowed) return;
        AssetsManager::playSound("BEEP1B");
        // Holding a shared pointer keeps the piece alive until the drag ends, and tells a piece
        // drag from a cup drag.
        dragged_ = std::static_pointer_cast<itemjewels>(piece->shared_from_this());
        dragFlag_ = true;
        pieceDrag_ = Drag::by(t->id);
        Bg3->setChildIndex(piece, Bg3->numChildren() - 1);  // drawn above the showcase
        const JewelState state = tutorialState();
        if (state == JewelState::AskingOrder)
            arrowAboveCustomer();
        else if (state == JewelState::AskingPack)
            arrowAtBox();
        return;
    }
    if (piece != dragged_.get()) return;
    const plat::Touch* t = ownTouch(e, piece, pieceDrag_);
    if (!t) return;
    followDrag(
        *t,
        [&] {
            movePiece(*piece, *t);
            pieceDrag_.moved = true;
            dropTest(pieceDrag_, *piece, JewelEvent::PieceGiven);
        },
        [&](bool dropped) {
            // A press and release in place is no drop: the piece stays at home.
            const bool judge = dropped && pieceDrag_.moved;
            // Tested once more at release, as the customers may have changed since the last move.
            if (judge) dropTest(pieceDrag_, *piece, JewelEvent::PieceGiven);
            endPieceDrag(judge);
        });
}

// The end of a piece drag: given to the first candidate hit, else into the box when over it,
// else home. Given to a customer, it does not also go into the box.
void GameSceneJewel::endPieceDrag(bool judge) {
    // The session moves into locals and the members are cleared before an event is raised, so code
    // that the event runs sees no piece drag in progress. With judge false there is no taker and
    // the box is not tried, so the piece goes home.
    std::shared_ptr<itemjewels> piece = std::move(dragged_);
    dragFlag_ = false;
    Drag session = std::move(pieceDrag_);
    pieceDrag_ = Drag{};
    if (!piece) return;
    const std::size_t taker = judge ? takerOf(session, JewelEvent::PieceGiven) : SIZE_MAX;
    if (taker != SIZE_MAX) {
        piece->goHome();
        piece->setVisible(false);
        piece->setTouchable(false);
        piece->draggable = false;
        JewelCust& c = *customer->arrayCust[taker].rec;
        c.jewelItem = piece;
        AssetsManager::playSound("BEEP1B");
        custMainjewel::raise(c, JewelEvent::PieceGiven);
    } else if (judge && overBox(*piece)) {
        putInBox(piece);
    } else {
        piece->goHome();
        if (tutorialState() != JewelState::None)  // the guided customer is in her slot, whatever her state
            pointArrowAt(*piece, 10, -13);
    }
}

void GameSceneJewel::putInBox(const std::shared_ptr<itemjewels>& piece) {
    // The box holds one piece: the one before goes home, unless the same piece is put in again.
    if (inBox_ && inBox_ != piece) inBox_->goHome();
    inBox_ = piece;
    const itemjewels::Kind* k = piece->kind();
    // Inside the box the piece cannot be picked up by itself; it gets out by the reset button, by
    // a newer piece or by the box being given.
    piece->setTouchable(false);
    piece->draggable = false;
    piece->setScale(k ? k->inBoxScale : 1);
    piece->setPosition(jewelBox->x() + cw(k ? k->inBoxX : 0), jewelBox->y() + ch(k ? k->inBoxY : 0));
    makeResetButton();
}

void GameSceneJewel::emptyBox() {
    if (inBox_) inBox_->goHome();
    inBox_.reset();
    removeResetButton();
}

void GameSceneJewel::makeResetButton() {
    removeResetButton();
    resetBtn = std::make_shared<plat::Button>(AssetsManager::getTexture("reset_0001"), "",
                                              AssetsManager::getTexture("reset_0002"));
    resetBtn->setPosition(cw(kResetX), ch(kResetY));
    resetBtn->setScaleX(0.4f);
    resetBtn->setScaleY(0.6f);
    listenTouch(*resetBtn, &GameSceneJewel::clickReset);
    addChild(resetBtn);
}

void GameSceneJewel::removeResetButton() {
    if (resetBtn) resetBtn->removeFromParent(true);
    resetBtn.reset();
}

void GameSceneJewel::clickReset(plat::TouchEvent& e) {
    if (paused() || levelEnded() || !resetBtn || !e.getTouch(resetBtn.get(), plat::TouchPhase::Began)) return;
    AssetsManager::playSound("BEEP1B");
    emptyBox();
}

void GameSceneJewel::clickBox(plat::TouchEvent& e) {
    if (paused() || levelEnded() || !jewelBox) return;
    const plat::Touch* t = ownTouch(e, jewelBox.get(), boxDrag_);
    if (!t) return;
    if (!boxDrag_.active()) {
        if (!inBox_) return;  // an empty box cannot be picked up
        AssetsManager::playSound("BEEP1B");
        if (tutorialState() == JewelState::AskingPack) arrowAboveCustomer();
        gotJewelPacks_ = false;
        // From here the picture stands in for the hidden box on the screen and in the drop tests,
        // while jewelBox keeps the touch listener and is still moved along.
        jewelBox->setVisible(false);
        boxDragPicture = std::make_shared<plat::Image>(AssetsManager::getTexture("jewelpack_0002"));
        boxDragPicture->setScale(0.8f);
        boxDragPicture->setPosition(jewelBox->x(), jewelBox->y() + ch(10));
        boxDragPicture->setTouchable(false);
        Bg3->addChild(boxDragPicture);
        inBox_->setVisible(false);
        removeResetButton();
        boxDrag_ = Drag::by(t->id);
        return;
    }
    followDrag(
        *t,
        [&] {
            const plat::Point p = t->location(this);
            jewelBox->setPosition(p.x - cw(20), p.y);
            boxDragPicture->setPosition(jewelBox->x(), jewelBox->y() - ch(30));
            dropTest(boxDrag_, *boxDragPicture, JewelEvent::BoxGiven);
        },
        [this](bool dropped) { endBoxDrag(dropped); });
}

void GameSceneJewel::endBoxDrag(bool judge) {
    if (!boxDrag_.active()) return;
    Drag session = std::move(boxDrag_);
    boxDrag_ = Drag{};
    const std::size_t taker = judge ? takerOf(session, JewelEvent::BoxGiven) : SIZE_MAX;
    if (taker != SIZE_MAX && inBox_) {
        JewelCust& c = *customer->arrayCust[taker].rec;
        c.jewelItem = inBox_;
        custMainjewel::raise(c, JewelEvent::BoxGiven);
        AssetsManager::playSound("BEEP1B");
        gotJewelPacks_ = true;
        // Comes after the record has taken the piece, because it clears inBox_; the null pointer
        // then skips the placing below.
        emptyBox();
    } else if (inBox_) {
        inBox_->setVisible(true);
        makeResetButton();
    }
    if (boxDragPicture) {
        boxDragPicture->removeFromParent(true);
        boxDragPicture.reset();
        AssetsManager::destroyTexture("jewelpack_0002");
    }
    // The box returns to its place before a kept piece is set into it, because the piece's
    // position is worked out from the box's.
    jewelBox->setPosition(cw(kBoxX), ch(kBoxY));
    jewelBox->setVisible(true);
    if (inBox_) {
        const itemjewels::Kind* k = inBox_->kind();
        inBox_->setPosition(jewelBox->x() + cw(k ? k->inBoxX : 0), jewelBox->y() + ch(k ? k->inBoxY : 0));
    }
    if (tutorialState() == JewelState::AskingPack) arrowAtBox();
}

// One cup at a time: a new one can be made only when cup is null again, after a customer took it
// or the scene was cleared.
void GameSceneJewel::clickCoffee(plat::TouchEvent& e) {
    if (paused() || levelEnded() || cup || !coffeeMaker || !e.getTouch(coffeeMaker.get(), plat::TouchPhase::Began))
        return;
    AssetsManager::playSound("BEEP1B");
    cup = picture("jewelcup", *Bg3, kCupX, kCupY);
    cup->setUseHandCursor(true);
    listenTouch(*cup, &GameSceneJewel::clickCup);
}

void GameSceneJewel::clickCup(plat::TouchEvent& e) {
    // A piece in the hand blocks the cup, since both use pieceDrag_.
    if (paused() || levelEnded() || !cup || dragged_) return;
    const plat::Touch* t = ownTouch(e, cup.get(), pieceDrag_);
    if (!t) return;
    if (!pieceDrag_.active()) {
        cupInHand_ = true;
        pieceDrag_ = Drag::by(t->id);
        AssetsManager::playSound("BEEP1B");
        return;
    }
    if (!cupInHand_) return;
    followDrag(
        *t,
        [&] {
            const plat::Point p = t->location(this);
            cup->setPosition(p.x, p.y);
            dropTest(pieceDrag_, *cup, JewelEvent::CoffeeGiven);
        },
        [this](bool dropped) { endCupDrag(dropped); });
}

// A press without a move has tested no customer, so the candidate list is empty, takerOf gives
// SIZE_MAX and the cup goes back to its place.
void GameSceneJewel::endCupDrag(bool judge) {
    if (!cupInHand_) return;
    cupInHand_ = false;
    Drag session = std::move(pieceDrag_);
    pieceDrag_ = Drag{};
    const std::size_t taker = judge ? takerOf(session, JewelEvent::CoffeeGiven) : SIZE_MAX;
    if (taker != SIZE_MAX) {
        custMainjewel::raise(*customer->arrayCust[taker].rec, JewelEvent::CoffeeGiven);
        AssetsManager::playSound("BEEP1B");
        if (cup) cup->removeFromParent(true);
        cup.reset();
    } else if (cup) {
        cup->setPosition(cw(kCupX), ch(kCupY));
    }
}

// Each end call gets false, so no customer receives anything and the thing in the hand returns to
// its place. With no drag under way the call does nothing.
void GameSceneJewel::cancelDrags() {
    if (dragged_) endPieceDrag(false);
    if (cupInHand_) endCupDrag(false);
    if (boxDrag_.active()) endBoxDrag(false);
}

void GameSceneJewel::clickCash(plat::TouchEvent& e) {
    if (paused() || levelEnded() || !customer) return;
    // The index ties three things together: the third pile, n = 2, pays cashScore[2] and puts seat
    // 3 back into seatArr.
    for (std::size_t n = 0; n < cashArr.size(); ++n) {
        auto& pile = cashArr[n];
        if (e.currentTarget() != pile.get() || !pile->visible() || !e.getTouch(pile.get(), plat::TouchPhase::Began))
            continue;
        AssetsManager::playSound("dollar");
        earn(cashScore[n]);
        customer->seatArr.push_back(static_cast<int>(n) + 1);
        // A hidden pile fails the visible test above, so another touch does not pay it again, and
        // checkTimer no longer waits for it.
        pile->setVisible(false);
        if (GameVars::jewellevel == 1) passLevel();
        return;
    }
}
