// The dress play scene as its customer manager sees it: GameScene's floor behind the CustFloor interface.
#pragma once
#include "objects/CustFloor.h"

class GameScene;

// Holds no state but a reference to the scene, so customer code can depend on CustFloor without
// including GameScene.
class GameSceneFloor : public CustFloor {
public:
    // Does not own the scene, which must outlive this object.
    explicit GameSceneFloor(GameScene& scene) : s_(scene) {}

    plat::Sprite& backLayer() override;
    plat::Sprite& figureLayer() override;
    const NodeList& floorNodes() const override;
    const std::string& routeEntry(int row, int column) const override;
    const std::vector<int>& rackTypes() const override;
    std::vector<std::shared_ptr<items>> rackDresses() const override;
    // A mutable reference, so a caller can change the list behind it without handing anything
    // back.
    std::vector<int>& bagKinds() override;
    items* room(int n) override;
    items* counterProp() override;
    items* bagType1() override;
    items* cashPile() override;
    // Returns the pointer itself by reference, as hanger() does, so a caller can reseat or empty
    // the slot and not just alter the prop in it.
    std::shared_ptr<items>& doorProp() override;
    std::shared_ptr<items>& hanger(int room, int slot) override;
    std::string hangerKey(bool withDress) const override;
    void keepProp(std::shared_ptr<items> prop) override;
    void showMagazine(int n) override;
    items* tutorialArrow() override;
    void attachTap(Tap tap, items& target) override;
    int levelCount() const override;
    bool timeIsUp() const override;
    void addEarnings(int amount) override;
    int assistantPosition() const override;
    void reportCustomerReached() override;
    // Column comes before row here, while routeEntry() takes the row first; both are ints, so
    // swapped arguments still compile.
    void queueCustomer(int column, int row, std::shared_ptr<CustRecord> customer) override;
    int headColumn() const override;
    items* headProp() const override;
    void sortFigures() override;
    void shuffle(std::vector<int>& deck) override;
    double random01() override;
    void playSound(const std::string& name) override;

private:
    GameScene& s_;
};
