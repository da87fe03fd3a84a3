// One piece of the jewellery showcase: the picture of a kind's prefix and variant, with its kind and home place.
#pragma once
#include <span>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"

class itemjewels : public plat::Sprite {
public:
    // One kind of jewellery: its picture prefix, its stock and how it is shown, dragged and priced.
    struct Kind {
        int itemCount;       // 1 necklace, 2 bangle, 3 ring, 4 earring, 5 pendant
        const char* prefix;  // picture prefix; the variant number follows in decimal
        int baseVariants;    // variants 1..baseVariants are always on show
        int firstFlag;       // jewelupItem flags firstFlag..lastFlag each add a variant
        int lastFlag;
        int flagToVariant;                 // variant added by flag n is n + flagToVariant
        float scaleX, scaleY;              // showcase scale
        float wishScale;                   // the wish bubble's picture
        float boxBubbleScale;              // the box bubble's picture
        float inBoxX, inBoxY, inBoxScale;  // placement in the jewel box
        float dragX, dragY;                // the dragged piece's top left is the touch point less this
        int priceFactor;                   // k of the price
    };

    // The five kinds, necklaces first.
    static std::span<const Kind> kinds();
    // The kind 1..5, or nullptr.
    static const Kind* kindOf(int itemCount);
    // The kind whose prefix this is, or nullptr.
    static const Kind* kindOfPrefix(const std::string& prefix);
    // The variant numbers on show for these purchase flags (true = bought), base ones first.
    static std::vector<int> variantsOnShow(const Kind& kind, std::span<const bool> flags);
    // The home place (design units) of the piece at index i of a kind's list.
    static void homePlace(int itemCount, int index, float& x, float& y);
    // "necklaces_" with 7 gives "necklaces_7"; "rings_000" with 4 gives "rings_0004".
    static std::string pictureName(const std::string& prefix, int variant);

    // The piece of that prefix and variant; its kind is looked up from the prefix.
    itemjewels(const std::string& prefix, int variant);

    std::string stringName;    // the kind's prefix
    int numCount = 0;          // the variant number
    int itemCount = 0;         // the kind 1..5
    float xpos = 0, ypos = 0;  // home place in the showcase, device units
    bool draggable = false;    // may be picked up

    // The piece itself (a wish refers to the showcase piece through it).
    itemjewels* itemname() { return this; }
    const Kind* kind() const { return kindOf(itemCount); }
    // Back to its home place at its showcase scale, visible, touchable and draggable.
    void goHome();
};
