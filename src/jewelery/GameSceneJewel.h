// The jewellery shop's level in play: floor and showcase, level flow, drag and drop, and its customers.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "objects/FloorNode.h"
#include "objects/JewelState.h"
#include "objects/RouteTable.h"
#include "platform/display/Sprite.h"
#include "play/PlayScene.h"

namespace plat {
class Button;
class Event;
class Image;
class Probe;
struct Touch;
class TouchEvent;
}  // namespace plat
class custAdding;
class custMainjewel;
class GameSceneJewelFloor;
class itemjewels;
class items;
class tileNodesJewel;

class GameSceneJewel : public PlayScene {
public:
    // Builds nothing: the level is set up when the scene joins the display tree.
    GameSceneJewel();
    ~GameSceneJewel() override;

    // The kind list of kind 1..5 (necklaceArr .. pendentArr).
    std::vector<int>& kindList(int itemCount);
    // The first showcase piece of that kind and variant, or nullptr.
    std::shared_ptr<itemjewels> pieceOf(int itemCount, int variant) const;

    // Level flow.
    void loadGames();         // the saved progress into the shared state
    void leveladding();       // seconds and target by level
    void actions() override;  // one frame
    bool checkTimer();        // the end-of-level check; true when the level ended now
    void clearAll() override;

    // Drag and drop: the tap on a cash pile.
    void clickCash(plat::TouchEvent& e);

    // What is being dragged now (for tests and the HUD rule).
    itemjewels* draggedPiece() const;
    bool boxDragged() const;
    bool anyDrag() const;
    itemjewels* injewelBox() const { return inBox_.get(); }

private:
    friend class GameSceneJewelFloor;  // the floor as the customers see it
    friend class GameSceneJewelProbe;  // test access (tests/support/game)

    // Layers, bottom to top.
    std::shared_ptr<plat::Sprite> flattenedSp, Bg, Bg1, Bg2, Bg4, Bg3;

    // Floor.
    std::shared_ptr<items> door;  // nums 1 closed, 2 open
    std::vector<std::shared_ptr<itemjewels>> ornamentsArr;
    std::vector<int> necklaceArr, bangleArr, ringArr, earingArr, pendentArr;
    std::vector<std::shared_ptr<plat::Image>> chairs, mirrorArr, cashArr;
    std::array<double, 5> cashScore{};
    std::shared_ptr<plat::Image> jewelBox, coffeeMaker, cup, hudBar, boxDragPicture;
    std::shared_ptr<plat::Image> counter;  // the front counter that holds the showcase
    std::shared_ptr<plat::Button> resetBtn;
    std::shared_ptr<items> arrow;                // level 1 only
    std::shared_ptr<itemjewels> forlevel1jewel;  // level 1: the only piece that may be picked up
    std::vector<plat::DisplayObjectPtr> decor;   // window, mat, lights, wall unit, tables

    // Nodes and routes.
    std::shared_ptr<tileNodesJewel> nodes;
    NodeList tileSprite1;
    std::vector<RouteTable::Row> arraySpriteArr1;

    std::shared_ptr<custMainjewel> customer;

    // One drag session: the touch that owns it, whether it has moved the thing, and the customers
    // met since it began, each with the result of its latest test.
    struct Candidate {
        std::size_t slot;
        std::weak_ptr<custAdding> figure;
        bool hit;
    };
    struct Drag {
        int touchId = -1;
        bool moved = false;
        std::vector<Candidate> candidates;
        bool active() const { return touchId >= 0; }
        static Drag by(int touch) {
            Drag d;
            d.touchId = touch;
            return d;
        }
    };

    // Drag and drop handlers.
    void clickOrn1(plat::TouchEvent& e);
    void clickBox(plat::TouchEvent& e);
    void clickCoffee(plat::TouchEvent& e);
    void clickCup(plat::TouchEvent& e);
    void clickReset(plat::TouchEvent& e);
    // Ends every drag as not taken: the piece home, the cup to the maker, the box to its place.
    void cancelDrags();
    bool cupDragged() const;
    // Level-1 arrow moves (design offsets from the thing it points at).
    void pointArrowAt(const plat::DisplayObject& target, float dx, float dy);

    void setUp() override { addInitGame(); }
    plat::Sprite& boxLayer() override { return *Bg3; }
    void pauseActors(bool still) override;
    void beforeHalt() override { cancelDrags(); }
    bool hudTakesTaps() const override { return !anyDrag(); }
    bool advertAfterPass() const override;

    void addInitGame();
    void buildLayers();
    void buildFloor();
    void placingOrnaments();
    void NodeCreating();
    std::shared_ptr<plat::Image> picture(const std::string& name, plat::Sprite& layer, double x, double y);
    void listenTouch(plat::DisplayObject& o, void (GameSceneJewel::*handler)(plat::TouchEvent&));

    const plat::Touch* ownTouch(plat::TouchEvent& e, const plat::DisplayObject* target, Drag& d) const;
    void dropTest(Drag& d, const plat::DisplayObject& dragged, JewelEvent given);
    // Her drop zone in scene coordinates, cut off at the counter: below its top the player sees the
    // showcase, not her.
    plat::Rect dropZone(const plat::DisplayObject& zone) const;
    // The first candidate still in her slot, still accepting and hit; nullptr when none.
    std::size_t takerOf(const Drag& d, JewelEvent given) const;
    void endPieceDrag(bool judge);
    void endCupDrag(bool judge);
    void endBoxDrag(bool judge);
    void putInBox(const std::shared_ptr<itemjewels>& piece);
    void emptyBox();
    void makeResetButton();
    void removeResetButton();
    bool overBox(const plat::DisplayObject& piece) const;
    void movePiece(itemjewels& piece, const plat::Touch& t);
    // Level 1: the tutorial customer's state, or None when her slot is empty.
    JewelState tutorialState() const;
    custAdding* tutorialFigure() const;
    void arrowAboveCustomer();
    void arrowAtBox();

    std::shared_ptr<itemjewels> dragged_;  // clickDragArr: a piece
    bool cupInHand_ = false;               // clickDragArr: the cup
    bool dragFlag_ = false;
    Drag pieceDrag_;  // the piece or the cup
    Drag boxDrag_;
    std::shared_ptr<itemjewels> inBox_;
    bool gotJewelPacks_ = false;

    std::unique_ptr<GameSceneJewelFloor> floorView_;  // the floor as the customers see it
};
