// The jewellery play scene as its customer manager sees it: GameSceneJewel's floor behind JewelFloor.
#pragma once
#include "objects/JewelFloor.h"

class GameSceneJewel;

// Lets the customers depend on the JewelFloor interface alone. GameSceneJewel names this class a
// friend, which is how it reaches the private layers, props and lists.
class GameSceneJewelFloor : public JewelFloor {
public:
    // Stores the reference and touches no scene member, so it can be built before the floor is.
    explicit GameSceneJewelFloor(GameSceneJewel& scene) : s_(scene) {}

    plat::Sprite& figureLayer() override;
    const NodeList& floorNodes() const override;
    const std::string& routeEntry(int row, int column) const override;
    std::string stopName(int column) const override;
    int level() const override;
    int arrivalBase() const override;
    bool timeIsUp() const override;
    void shuffle(std::vector<int>& deck) override;
    double random01() override;
    items* tutorialArrow() override;
    void playSound(const std::string& name) override;

    plat::Sprite& backLayer() override;
    plat::Sprite& seatedLayer() override;
    std::shared_ptr<items>& doorProp() override;
    std::vector<int>& kindList(int itemCount) override;
    std::shared_ptr<itemjewels> pieceOf(int itemCount, int variant) const override;
    void setPrice(int seat, double price) override;
    void showMirror(int seat, bool shown) override;
    plat::DisplayObject& cashPile(int seat) override;
    void setTutorialPiece(std::shared_ptr<itemjewels> piece) override;

private:
    // Not owned: the scene holds this object in floorView_, so the scene must outlive it.
    GameSceneJewel& s_;
};
