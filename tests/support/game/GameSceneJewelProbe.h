// Test access to the jewellery scene's floor state: the scene keeps its fields private and names
// this class its friend, so tests read and change them here and nowhere else (the shared level
// state comes from PlaySceneProbe).
#pragma once
#include <memory>

#include "PlaySceneProbe.h"
#include "jewelery/GameSceneJewel.h"

class GameSceneJewelProbe : public PlaySceneProbe {
public:
    explicit GameSceneJewelProbe(GameSceneJewel& s) : PlaySceneProbe(s), s_(s) {}

    auto& flattenedSp() const { return s_.flattenedSp; }
    auto& Bg() const { return s_.Bg; }
    auto& Bg1() const { return s_.Bg1; }
    auto& Bg2() const { return s_.Bg2; }
    auto& Bg3() const { return s_.Bg3; }
    auto& Bg4() const { return s_.Bg4; }
    auto& door() const { return s_.door; }
    auto& ornamentsArr() const { return s_.ornamentsArr; }
    auto& necklaceArr() const { return s_.necklaceArr; }
    auto& bangleArr() const { return s_.bangleArr; }
    auto& ringArr() const { return s_.ringArr; }
    auto& earingArr() const { return s_.earingArr; }
    auto& pendentArr() const { return s_.pendentArr; }
    auto& chairs() const { return s_.chairs; }
    auto& mirrorArr() const { return s_.mirrorArr; }
    auto& cashArr() const { return s_.cashArr; }
    auto& cashScore() const { return s_.cashScore; }
    auto& jewelBox() const { return s_.jewelBox; }
    auto& coffeeMaker() const { return s_.coffeeMaker; }
    auto& cup() const { return s_.cup; }
    auto& hudBar() const { return s_.hudBar; }
    auto& counter() const { return s_.counter; }
    auto& boxDragPicture() const { return s_.boxDragPicture; }
    auto& resetBtn() const { return s_.resetBtn; }
    auto& arrow() const { return s_.arrow; }
    auto& forlevel1jewel() const { return s_.forlevel1jewel; }
    auto& decor() const { return s_.decor; }
    auto& nodes() const { return s_.nodes; }
    auto& tileSprite1() const { return s_.tileSprite1; }
    auto& arraySpriteArr1() const { return s_.arraySpriteArr1; }
    auto& customer() const { return s_.customer; }

private:
    GameSceneJewel& s_;
};

inline GameSceneJewelProbe inside(GameSceneJewel& s) { return GameSceneJewelProbe(s); }
inline GameSceneJewelProbe inside(GameSceneJewel* s) { return GameSceneJewelProbe(*s); }
inline GameSceneJewelProbe inside(const std::shared_ptr<GameSceneJewel>& s) { return GameSceneJewelProbe(*s); }
