// Test access to the dress shop scene's floor state: the scene keeps its fields private and names
// this class its friend, so tests read them here and change them only through the few named steps below
// (the shared level state comes from PlaySceneProbe).
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "PlaySceneProbe.h"
#include "scenes/GameScene.h"

class GameSceneProbe : public PlaySceneProbe {
public:
    explicit GameSceneProbe(GameScene& s) : PlaySceneProbe(s), s_(s) {}

    const auto& background() const { return s_.background; }
    const auto& Bg() const { return s_.Bg; }
    const auto& Bg1() const { return s_.Bg1; }
    const auto& Bg2() const { return s_.Bg2; }
    const auto& Bg3() const { return s_.Bg3; }
    const auto& arraySpriteArr() const { return s_.arraySpriteArr; }
    const auto& dressSprite() const { return s_.dressSprite; }
    const auto& tileSprite() const { return s_.tileSprite; }
    int currentNode() const { return s_.currentNode; }
    const auto& orders() const { return s_.orders_; }
    const auto& herose() const { return s_.herose; }
    const auto& customer() const { return s_.customer; }
    auto custSlots() const { return s_.custSlots; }
    const auto& MainDressArr() const { return s_.MainDressArr; }
    const auto& dressArr() const { return s_.dressArr; }
    const auto& packArr() const { return s_.packArr; }
    const auto& counter() const { return s_.counter; }
    const auto& pack1() const { return s_.pack1; }
    const auto& pack2() const { return s_.pack2; }
    const auto& pack3() const { return s_.pack3; }
    const auto& cash() const { return s_.cash; }
    const auto& doors() const { return s_.doors; }
    const auto& dressingRoom1() const { return s_.dressingRoom1; }
    const auto& dressingRoom2() const { return s_.dressingRoom2; }
    const auto& dressingRoom3() const { return s_.dressingRoom3; }
    const auto& dressingRoom4() const { return s_.dressingRoom4; }
    const auto& dressingRoom5() const { return s_.dressingRoom5; }
    const auto& dressingRoom6() const { return s_.dressingRoom6; }
    const auto& hanger2() const { return s_.hanger2; }
    bool room3Usable() const { return s_.room3Usable; }
    const auto& book1() const { return s_.book1; }
    const auto& book2() const { return s_.book2; }
    const auto& books1() const { return s_.books1; }
    bool moveBook1() const { return s_.moveBook1; }
    const auto& arrow() const { return s_.arrow; }
    const auto& decor() const { return s_.decor; }
    const auto& floorView() const { return s_.floorView; }

    // For a floor built without its set-up (`GameScene(false)`), what the test puts in by hand:
    // the customers the assistant serves, the node he stands on, magazine 1 once picked up and
    // the level-1 pointer.
    void serveSlots(std::vector<CustSlot<DressCust>>& slots) const { s_.custSlots = &slots; }
    void setAssistantNode(int routeRow) const { s_.currentNode = routeRow; }
    void setPickedMagazine1(std::shared_ptr<items> magazine) const { s_.books1 = std::move(magazine); }
    void setArrow(std::shared_ptr<items> arrow) const { s_.arrow = std::move(arrow); }
    // The order at the head of the queue sends the assistant to another node.
    void sendFirstOrderTo(int column, int row) const {
        s_.orders_.front().column = column;
        s_.orders_.front().row = row;
    }

private:
    GameScene& s_;
};

inline GameSceneProbe inside(GameScene& s) { return GameSceneProbe(s); }
inline GameSceneProbe inside(GameScene* s) { return GameSceneProbe(*s); }
inline GameSceneProbe inside(const std::shared_ptr<GameScene>& s) { return GameSceneProbe(*s); }
