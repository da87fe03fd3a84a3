// What the jewellery customer manager uses of its play scene: layers, door, showcase, seats' mirrors,
// prices and cash piles, and the level-1 piece.
#pragma once
#include <memory>
#include <vector>

#include "objects/CrowdFloor.h"

class items;
class itemjewels;
namespace plat {
class DisplayObject;
class Sprite;
}  // namespace plat

class JewelFloor : public CrowdFloor {
public:
    // The door's layer (`Bg`) and the seated customers' layer (`Bg4`); walkers use figureLayer (`Bg1`).
    virtual plat::Sprite& backLayer() = 0;
    virtual plat::Sprite& seatedLayer() = 0;
    // The door prop, replaced in place by the customers (`nums` 1 closed, 2 open).
    virtual std::shared_ptr<items>& doorProp() = 0;

    // The variants on show of a kind 1..5 (the scene's deck, shuffled in place), and the piece of a
    // kind and variant (none when it is not on show).
    virtual std::vector<int>& kindList(int itemCount) = 0;
    virtual std::shared_ptr<itemjewels> pieceOf(int itemCount, int variant) const = 0;

    // Seat 1..5: the price her right piece fetches, her mirror and her cash pile.
    virtual void setPrice(int seat, double price) = 0;
    virtual void showMirror(int seat, bool shown) = 0;
    virtual plat::DisplayObject& cashPile(int seat) = 0;

    // Level 1: the only piece that may be picked up.
    virtual void setTutorialPiece(std::shared_ptr<itemjewels> piece) = 0;
};
