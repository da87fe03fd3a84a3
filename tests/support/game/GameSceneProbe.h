// Test access to the dress shop scene's floor state: the scene keeps its fields private and names
// this class its friend, so tests read and change them here and nowhere else (the shared level
// state comes from PlaySceneProbe).
#pragma once
#include <memory>

#include "PlaySceneProbe.h"
#include "scenes/GameScene.h"

class GameSceneProbe : public PlaySceneProbe {
public:
    explicit GameSceneProbe(GameScene& s) : PlaySceneProbe(s), s_(s) {}

    auto& background() const { return s_.background; }
    auto& Bg() const { return s_.Bg; }
    auto& Bg1() const { return s_.Bg1; }
    auto& Bg2() const { return s_.Bg2; }
    auto& Bg3() const { return s_.Bg3; }
    auto& Nodes() const { return s_.Nodes; }
    auto& arraySpriteArr() const { return s_.arraySpriteArr; }
    auto& dressSprite() const { return s_.dressSprite; }
    auto& tileSprite() const { return s_.tileSprite; }
    auto& currentNode() const { return s_.currentNode; }
    auto& destNode() const { return s_.destNode; }
    auto& orders() const { return s_.orders_; }
    auto& herose() const { return s_.herose; }
    auto& customer() const { return s_.customer; }
    auto& custSlots() const { return s_.custSlots; }
    auto& MainDressArr() const { return s_.MainDressArr; }
    auto& dressArr() const { return s_.dressArr; }
    auto& packArr() const { return s_.packArr; }
    auto& counter() const { return s_.counter; }
    auto& pack1() const { return s_.pack1; }
    auto& pack2() const { return s_.pack2; }
    auto& pack3() const { return s_.pack3; }
    auto& cash() const { return s_.cash; }
    auto& doors() const { return s_.doors; }
    auto& dressingRoom1() const { return s_.dressingRoom1; }
    auto& dressingRoom2() const { return s_.dressingRoom2; }
    auto& dressingRoom3() const { return s_.dressingRoom3; }
    auto& dressingRoom4() const { return s_.dressingRoom4; }
    auto& dressingRoom5() const { return s_.dressingRoom5; }
    auto& dressingRoom6() const { return s_.dressingRoom6; }
    auto& hanger1() const { return s_.hanger1; }
    auto& hanger2() const { return s_.hanger2; }
    auto& room3Usable() const { return s_.room3Usable; }
    auto& allItems() const { return s_.allItems; }
    auto& book1() const { return s_.book1; }
    auto& book2() const { return s_.book2; }
    auto& books1() const { return s_.books1; }
    auto& books() const { return s_.books; }
    auto& moveBook1() const { return s_.moveBook1; }
    auto& moveBook2() const { return s_.moveBook2; }
    auto& arrow() const { return s_.arrow; }
    auto& levelCount() const { return s_.levelCount; }
    auto& textAray() const { return s_.textAray; }
    auto& decor() const { return s_.decor; }
    auto& floorView() const { return s_.floorView; }

private:
    GameScene& s_;
};

inline GameSceneProbe inside(GameScene& s) { return GameSceneProbe(s); }
inline GameSceneProbe inside(GameScene* s) { return GameSceneProbe(*s); }
inline GameSceneProbe inside(const std::shared_ptr<GameScene>& s) { return GameSceneProbe(*s); }
