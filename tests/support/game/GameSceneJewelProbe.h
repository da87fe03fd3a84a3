// Test access to the jewellery scene's floor state: the scene keeps its fields private and names
// this class its friend, so tests read them here and change them only through the named step below
// (the shared level state comes from PlaySceneProbe).
#pragma once
#include <memory>

#include "PlaySceneProbe.h"
#include "jewelery/GameSceneJewel.h"

class GameSceneJewelProbe : public PlaySceneProbe {
public:
    explicit GameSceneJewelProbe(GameSceneJewel& s) : PlaySceneProbe(s), s_(s) {}

    const auto& Bg3() const { return s_.Bg3; }
    const auto& door() const { return s_.door; }
    const auto& ornamentsArr() const { return s_.ornamentsArr; }
    const auto& chairs() const { return s_.chairs; }
    const auto& mirrorArr() const { return s_.mirrorArr; }
    const auto& cashArr() const { return s_.cashArr; }
    const auto& cashScore() const { return s_.cashScore; }
    const auto& jewelBox() const { return s_.jewelBox; }
    const auto& coffeeMaker() const { return s_.coffeeMaker; }
    const auto& cup() const { return s_.cup; }
    const auto& hudBar() const { return s_.hudBar; }
    const auto& counter() const { return s_.counter; }
    const auto& boxDragPicture() const { return s_.boxDragPicture; }
    const auto& resetBtn() const { return s_.resetBtn; }
    const auto& arrow() const { return s_.arrow; }
    const auto& forlevel1jewel() const { return s_.forlevel1jewel; }
    const auto& customer() const { return s_.customer; }

    // The money on the cash pile of seat `seat` (1..5), shown or not.
    void setPileCash(int seat, double money) const { s_.cashScore[seat - 1] = money; }

private:
    GameSceneJewel& s_;
};

inline GameSceneJewelProbe inside(GameSceneJewel& s) { return GameSceneJewelProbe(s); }
inline GameSceneJewelProbe inside(GameSceneJewel* s) { return GameSceneJewelProbe(*s); }
inline GameSceneJewelProbe inside(const std::shared_ptr<GameSceneJewel>& s) { return GameSceneJewelProbe(*s); }
