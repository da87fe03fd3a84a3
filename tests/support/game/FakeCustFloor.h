// A small dress floor for customer tests: real props and layers, a scripted assistant and queue.
#pragma once
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "objects/CustFloor.h"
#include "objects/DressCust.h"
#include "objects/OrderTarget.h"
#include "objects/items.h"
#include "platform/display/Sprite.h"

// Stands in for the dress scene behind the CustFloor interface. The test sets public fields such
// as `heroPosition`, `timeUp` or `levelInPlay`, and the overrides report them to the customer.
// What the customer does comes back in other fields: sounds, taps and magazines are listed in call
// order, while earnings and arrivals are summed. Nothing runs by itself here, so each step of the
// assistant has to be made by the test.
class FakeCustFloor : public CustFloor {
public:
    // A rack of the given dress types (stand 1 first) and the bag kinds customers may ask for.
    explicit FakeCustFloor(std::vector<int> rack = {1, 2, 3, 1, 2, 3}, std::vector<int> bags = {9}, unsigned seed = 7);

    // `scene` is the root and holds the two layers; a test that needs a stage has to add it there
    // itself.
    std::shared_ptr<plat::Sprite> scene, bg, bg1;
    NodeList nodes;
    // `bags` is handed out by reference through bagKinds(), so a caller can change it in place.
    std::vector<int> rack, bags;
    std::vector<std::shared_ptr<items>> dresses;
    std::shared_ptr<items> rooms[7];  // 1..6
    std::shared_ptr<items> counter, bag1, cash, door, arrow;
    std::shared_ptr<items> hangers[3][3];
    // Keeps handed-over props alive until the floor is destroyed or the list is cleared.
    std::vector<std::shared_ptr<items>> kept;
    std::vector<std::string> sounds;
    // The pointers do not own their props, so read them only while the prop lives.
    std::vector<std::pair<Tap, items*>> taps;
    std::vector<int> magazinesShown;
    std::deque<Order> queue;
    // Nothing in this class moves it; a test writes the position to let the assistant arrive.
    int heroPosition = 1;
    int reached = 0;
    int levelInPlay = 2;
    DressPayment::Flags bought{};
    int earned = 0;
    int tutorialCount = 0;
    bool timeUp = false;
    std::mt19937 rng;

    int soundCount(const std::string& name) const;
    void buyUpgrade(int n, bool owned = true);

    plat::Sprite& backLayer() override { return *bg; }
    plat::Sprite& figureLayer() override { return *bg1; }
    const NodeList& floorNodes() const override { return nodes; }
    const std::string& routeEntry(int row, int column) const override;
    const std::vector<int>& rackTypes() const override { return rack; }
    // The list is a copy, but its entries are the same dresses, so changes to a dress are seen by
    // both sides.
    std::vector<std::shared_ptr<items>> rackDresses() const override { return dresses; }
    std::vector<int>& bagKinds() override { return bags; }
    // Numbers outside 1 to 6 give null, as does a room the test has reset.
    items* room(int n) override { return n >= 1 && n <= 6 ? rooms[n].get() : nullptr; }
    items* counterProp() override { return counter.get(); }
    items* bagType1() override { return bag1.get(); }
    items* cashPile() override { return cash.get(); }
    std::vector<items*> servingProps() override;
    // A reference to the pointer itself, so the caller can replace the door prop and this floor
    // sees the new one.
    std::shared_ptr<items>& doorProp() override { return door; }
    // Both numbers count from 1 and are not checked: room 2, slot 3 is hangers[1][2].
    std::shared_ptr<items>& hanger(int room, int slot) override { return hangers[room - 1][slot - 1]; }
    std::string hangerKey(bool withDress) const override { return withDress ? "hangers2" : "hangers1"; }
    void keepProp(std::shared_ptr<items> prop) override { kept.push_back(std::move(prop)); }
    void showMagazine(int n) override { magazinesShown.push_back(n); }
    items* tutorialArrow() override { return arrow.get(); }
    // Records the request without adding a listener, so touching the prop does nothing until the
    // test acts on the entry.
    void attachTap(Tap tap, items& target) override { taps.emplace_back(tap, &target); }
    int level() const override { return levelInPlay; }
    int levelCount() const override { return tutorialCount; }
    bool timeIsUp() const override { return timeUp; }
    DressPayment::Flags purchases() const override { return bought; }
    void earn(int amount) override { earned += amount; }
    int assistantPosition() const override { return heroPosition; }
    void reportCustomerReached() override { ++reached; }
    int arrivalBase() const override;
    void queueCustomer(int column, int row, std::shared_ptr<DressCust> customer) override;
    // Points into the queue: adding orders at the back leaves it valid, removing the head does
    // not.
    const Order* headOrder() const override { return queue.empty() ? nullptr : &queue.front(); }
    // Figures stay in the order they were added, so tests here cannot rely on depth sorting.
    void sortFigures() override {}
    void shuffle(std::vector<int>& deck) override;
    double random01() override;
    void playSound(const std::string& name) override { sounds.push_back(name); }
};
