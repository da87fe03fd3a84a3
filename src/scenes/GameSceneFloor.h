// The dress play scene as its actors see it: GameScene's floor behind the customer manager's and
// the assistant's interfaces.
#pragma once
#include "objects/CustFloor.h"
#include "objects/HeroFloor.h"

class GameScene;

// An adapter for both interfaces: it holds nothing but a reference to the scene, so the customer
// manager and the assistant act on one shared floor. Where both bases declare the same signature,
// one override here serves both.
class GameSceneFloor : public CustFloor, public HeroFloor {
public:
    // Only binds the reference and calls nothing on the scene, so it can be built while the scene
    // is still being constructed.
    explicit GameSceneFloor(GameScene& scene) : s_(scene) {}

    plat::Sprite& backLayer() override;
    plat::Sprite& figureLayer() override;
    const NodeList& floorNodes() const override;
    const std::string& routeEntry(int row, int column) const override;
    const std::vector<int>& rackTypes() const override;
    std::vector<std::shared_ptr<items>> rackDresses() const override;
    // A reference to a non-const list: unlike rackTypes, what the caller changes here changes the
    // list itself.
    std::vector<int>& bagKinds() override;
    items* room(int n) override;
    items* counterProp() override;
    items* bagType1() override;
    items* cashPile() override;
    std::vector<items*> servingProps() override;
    // Returns a reference to the pointer, not just the prop, so the caller can replace or reset
    // the prop held there. The same holds for hanger.
    std::shared_ptr<items>& doorProp() override;
    std::shared_ptr<items>& hanger(int room, int slot) override;
    std::string hangerKey(bool withDress) const override;
    void keepProp(std::shared_ptr<items> prop) override;
    void showMagazine(int n) override;
    items* tutorialArrow() override;
    void attachTap(Tap tap, items& target) override;
    int level() const override;
    int levelCount() const override;
    bool timeIsUp() const override;
    DressPayment::Flags purchases() const override;
    void earn(int amount) override;
    int assistantPosition() const override;
    void reportCustomerReached() override;
    int arrivalBase() const override;
    void queueCustomer(int column, int row, std::shared_ptr<DressCust> customer) override;
    const Order* headOrder() const override;
    void sortFigures() override;
    // Reorders the caller's deck in place; nothing is returned.
    void shuffle(std::vector<int>& deck) override;
    double random01() override;
    void playSound(const std::string& name) override;

    // The assistant's view.
    plat::Sprite* assistantLayer() override;
    const std::string& routeCell(int row, int column) const override;
    int assistantRow() const override;
    void setAssistantRow(int row) override;
    void setAssistantNext(const FloorNode& node) override;
    void popOrder() override;
    std::vector<std::shared_ptr<DressCust>> customersPresent() const override;
    void pointAtRoom1() override;
    bool halted() const override;

    // The purchase flags as the game holds them now.
    static DressPayment::Flags purchasesOwned();

private:
    // Not owned: the scene must outlive this object.
    GameScene& s_;
};
