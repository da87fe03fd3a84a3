// What the dress customer manager uses of its play scene: layers, floor props, the player's purchases
// and earnings, the order queue and the assistant.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "objects/CrowdFloor.h"
#include "objects/DressPayment.h"

class items;
struct DressCust;
struct Order;
namespace plat {
class Sprite;
}

class CustFloor : public CrowdFloor {
public:
    // The kinds of furniture tap, each with its handler in the scene; the guided first level
    // attaches them one at a time.
    enum class Tap { Dress, Rooms, Counter, Packs, Cash };

    // The back furniture's layer (`Bg`); the figures stand on `Bg1` (figureLayer) among floor
    // nodes T1..T27 then D1..D37 (`tileSprite`).
    virtual plat::Sprite& backLayer() = 0;

    // The rack after shuffling (`dressArr`), the rack dresses stand 1 first (`MainDressArr`) and the
    // bag kinds customers may ask for (`packArr`).
    virtual const std::vector<int>& rackTypes() const = 0;
    virtual std::vector<std::shared_ptr<items>> rackDresses() const = 0;
    virtual std::vector<int>& bagKinds() = 0;

    // dressingRoom1..6: rooms 1-3 free, then rooms 1-3 occupied.
    virtual items* room(int n) = 0;
    virtual items* counterProp() = 0;
    virtual items* bagType1() = 0;  // `pack2`
    virtual items* cashPile() = 0;
    // Every prop a player taps to serve: the six room pictures, the counter, the bags, the cash
    // pile, the rack dresses and the magazines.
    virtual std::vector<items*> servingProps() = 0;
    // The door prop and the hangers (room 1..3, slot 1..3), replaced in place by the customers.
    virtual std::shared_ptr<items>& doorProp() = 0;
    virtual std::shared_ptr<items>& hanger(int room, int slot) = 0;
    // The hanger keys of the room style: empty (`hanger1`) or with a dress (`hanger2`).
    virtual std::string hangerKey(bool withDress) const = 0;
    // Remembers a prop the customers made, for the end of the level (`allItems`).
    virtual void keepProp(std::shared_ptr<items> prop) = 0;
    // Magazine 1 (`books1`) or 2 (`books`): shown again on its stand; nothing before its first pick-up.
    virtual void showMagazine(int n) = 0;

    // The tap handlers that go with the level-1 pointer.
    virtual void attachTap(Tap tap, items& target) = 0;
    virtual int levelCount() const = 0;

    // What the player has bought for the shop.
    virtual DressPayment::Flags purchases() const = 0;
    // Money earned in this level, which is also the player's cash.
    virtual void earn(int amount) = 0;

    // The assistant: its location code and the escort report.
    virtual int assistantPosition() const = 0;
    virtual void reportCustomerReached() = 0;

    // The order queue: append one order naming a customer; the head (none when the queue is empty).
    virtual void queueCustomer(int column, int row, std::shared_ptr<DressCust> customer) = 0;
    virtual const Order* headOrder() const = 0;

    // Depth sort of the figure layer.
    virtual void sortFigures() = 0;
};
