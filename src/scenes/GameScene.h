// The dress shop's level in play: the shop floor, its nodes and routes, the order queue and the actors.
#pragma once
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "objects/CustFloor.h"
#include "objects/CustSlot.h"
#include "objects/DressCust.h"
#include "objects/FloorNode.h"
#include "objects/OrderTarget.h"
#include "objects/RouteTable.h"
#include "objects/items.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Sprite.h"
#include "play/PlayScene.h"

namespace plat {
class Probe;
class Button;
class Event;
class Image;
class TextField;
class TouchEvent;
}  // namespace plat
class tilenodes;
class hero;
class CustMain;
class GameSceneFloor;

class GameScene : public PlayScene {
public:
    // The kinds of floor tap: attached to single props (one listener per prop and kind).
    using Tap = CustFloor::Tap;

    // Builds nothing: the set-up runs when the scene is added to the display tree (unless
    // `setUpWhenAdded` is false: tests then build the floor alone with buildFloor()).
    explicit GameScene(bool setUpWhenAdded = true);
    ~GameScene() override;

    // The order queue: taps append an order, the assistant serves and removes the head.
    void pushOrder(Order order) { orders_.push_back(std::move(order)); }
    void popOrder();

    // Picture i (1..6) of the dressing rooms (1-3 free, 4-6 the same rooms occupied); nullptr out
    // of range.
    std::shared_ptr<items>& dressingRoom(int i);
    // Hanger `slot` (1..3) of room `room` (1..3): the prop named hangers + room + slot.
    std::shared_ptr<items>& hanger(int room, int slot);

    // Makes `prop` take taps of kind `tap`; a second attach of the same pair does nothing.
    void attachTap(const std::shared_ptr<items>& prop, Tap tap);
    void detachTap(const std::shared_ptr<items>& prop, Tap tap);
    bool hasTap(const std::shared_ptr<items>& prop, Tap tap) const;
    bool hasAnyTap(const std::shared_ptr<items>& prop) const;

    // Every floor step of the set-up in its order (the set-up runs it; tests run it alone).
    void buildFloor();

    // Level flow (the level table and clock, the target box, the per-frame loop, the end check).
    void loadgames1();         // the saved progress into the shared state
    void leveladding();        // seconds, target and the level clock (paused)
    void actions() override;   // one played frame
    bool checkTimer();         // the end-of-level check; true when the level ended now
    void clearAll() override;  // clears the scene before it is left

private:
    friend class GameSceneFloor;  // the floor as the actors see it
    friend class GameSceneProbe;  // test access (tests/support/game)

    // Layers, bottom to top: the floor picture's container, then Bg (back furniture), Bg1 (figures,
    // depth sorted), Bg2 (actors and boxes), Bg3 (node markers, magazines, front pots, HUD strip).
    std::shared_ptr<plat::Sprite> background, Bg, Bg1, Bg2, Bg3;

    // Nodes and routes.
    std::shared_ptr<tilenodes> Nodes;
    std::vector<RouteTable::Row> arraySpriteArr;  // row k-1 holds the routes from Tk
    NodeList dressSprite;                         // rack stands F1..F6
    NodeList tileSprite;                          // T1..T27 (Tk is entry k-1), then D1..D37
    int currentNode = 0;                          // route row of the node the assistant stands on
    FloorNode destNode;                           // the assistant's next node

    std::deque<Order> orders_;  // taps append, the assistant serves and removes the head

    // Actors.
    std::shared_ptr<hero> herose;
    std::shared_ptr<CustMain> customer;
    // The customer manager's slot list (arrayCust), set when the manager is made; none before.
    std::vector<CustSlot<DressCust>>* custSlots = nullptr;

    // Rack, bags and furniture.
    std::vector<std::shared_ptr<items>> MainDressArr;  // the rack dresses, stand 1 first
    std::vector<int> dressArr;                         // dress type on stand i is entry i-1
    std::vector<int> packArr;                          // bubble numbers of the bags customers may ask for
    std::shared_ptr<items> counter;
    std::shared_ptr<items> pack2;  // bag type 1 (kind 6)
    std::shared_ptr<items> pack3;  // bag type 2 (kind 7)
    std::shared_ptr<items> pack1;  // bag type 3 (kind 8)
    std::shared_ptr<items> cash;
    std::shared_ptr<items> doors;
    // Rooms 1-3 in their free picture, and the same rooms in their occupied picture as 4-6.
    std::shared_ptr<items> dressingRoom1, dressingRoom2, dressingRoom3;
    std::shared_ptr<items> dressingRoom4, dressingRoom5, dressingRoom6;
    std::string hanger1;                           // key of the empty hanger of the current room style
    std::string hanger2;                           // key of the hanger with a dress
    bool room3Usable = false;                      // room 3 is at full opacity and takes taps (from level 6)
    std::vector<plat::DisplayObjectPtr> allItems;  // back furniture removed when the level is left
    std::shared_ptr<items> book1, book2;           // magazines 1 and 2 (only when bought)
    std::shared_ptr<items> books1, books;          // magazine 1 and 2 once picked up
    bool moveBook1 = false, moveBook2 = false;
    std::shared_ptr<items> arrow;  // the level-1 pointer

    // Level state.
    int levelCount = 0;
    std::vector<std::shared_ptr<plat::TextField>> textAray;

    // The decoration the set-up builds that nothing else acts on (read by tests).
    struct Decor {
        std::shared_ptr<plat::Image> floor;
        std::shared_ptr<items> cooler, wallpaper, bagDecoration, hud, bookStand1, bookStand2;
        std::vector<std::shared_ptr<items>> lights, blinds, sofas;
        std::vector<std::shared_ptr<items>> pots;  // back right, the three back ones, the two front ones
        std::vector<std::shared_ptr<items>> smallMats, smallMatsUp, bigMats, bigMatsUp;
    } decor;

    std::unique_ptr<GameSceneFloor> floorView;  // the floor as the actors see it

    // The floor steps of the set-up, in their order.
    void buildLayers();
    void buildFloorPicture();
    void buildNodes();
    void buildFurniture();
    void untouchableDecor();
    void fillRack();
    void createActors();
    void applyPurchases();
    void applyLevelToFloor();  // room 3 and its hangers in use from level 6
    void attachFloorTaps();    // every level but 1
    // The rack's dress types before shuffling, by level.
    static std::vector<int> rackForLevel(int level);
    void targetSce();                      // the target box
    void clickbook1(plat::TouchEvent& e);  // magazine 1 picked up, dragged, released
    void clickbook2(plat::TouchEvent& e);

    void setUp() override;
    plat::Sprite& boxLayer() override { return *Bg2; }
    void pauseActors(bool still) override;
    void onTargetClosed() override;
    bool queueTap(const std::shared_ptr<items>& queued, int column, int row);
    void hideArrow();
    bool guidedTapDone(const std::shared_ptr<items>& prop, Tap tap);
    // Taps on the floor, each kind by its handler.
    void onTap(Tap tap, plat::TouchEvent& e);
    void ClickDress(plat::TouchEvent& e);
    void clickRooms(plat::TouchEvent& e);
    void clickCounter(plat::TouchEvent& e);
    void clickPacks(plat::TouchEvent& e);
    void clickCash(plat::TouchEvent& e);
    void bookTouch(int n, plat::TouchEvent& e);
    void putBookBack(int n, bool show);
    void dragStep(int n);
    void attachBookTaps();
    void hidePromo();

    struct Drag {
        int touchId = -1;
        float x = 0, y = 0;
    };
    std::array<Drag, 2> drags_;

    std::shared_ptr<items> place(const std::string& key, const std::shared_ptr<plat::Sprite>& layer, double x,
                                 double y);

    std::array<std::array<std::shared_ptr<items>, 3>, 3> hangers_;
    std::map<std::pair<const items*, Tap>, plat::ListenerId> taps_;
};
