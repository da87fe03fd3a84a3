/*
 * Describes the showcase stock by one table row per kind and builds single pieces from it. The
 * table decides which variants are on show and how a piece is scaled, while home places are
 * computed from the piece's index.
 */
#include "objects/itemjewels.h"

#include "AssetsManager.h"
#include "platform/display/Image.h"

namespace {

// The flag offset makes bought variants follow the base ones without a gap or clash: necklace
// flags 18 to 23 less 11 give variants 7 to 12, after base 1 to 6.
const itemjewels::Kind kKinds[] = {
    // kind prefix        base flags  +v  scale      wish box  in box          drag   k
    {1, "necklaces_", 6, 18, 23, -11, 1, 1, 0.6f, 0.5f, 22, 35, 0.5f, 20, 10, 30},
    {2, "bangle_000", 3, 15, 17, -11, 1, 1, 0.9f, 0.6f, 22, 32, 1, 10, 8, 25},
    {3, "rings_000", 3, 1, 6, 3, 1.2f, 1, 0.9f, 0.6f, 26, 30, 1, 5, 8, 20},
    {4, "earring_000", 4, 7, 10, -2, 1, 1.2f, 0.9f, 0.6f, 26, 33, 1, 8, 8, 15},
    {5, "pendant_000", 4, 11, 14, -6, 1, 1.2f, 0.9f, 0.6f, 26, 35, 1, 8, 8, 10},
};

}  // namespace

std::span<const itemjewels::Kind> itemjewels::kinds() { return kKinds; }

const itemjewels::Kind* itemjewels::kindOf(int itemCount) {
    for (const Kind& k : kKinds)
        if (k.itemCount == itemCount) return &k;
    return nullptr;
}

const itemjewels::Kind* itemjewels::kindOfPrefix(const std::string& prefix) {
    for (const Kind& k : kKinds)
        if (prefix == k.prefix) return &k;
    return nullptr;
}

// Flags beyond the end of the span count as not bought, so a short or empty span still yields the
// base variants.
std::vector<int> itemjewels::variantsOnShow(const Kind& kind, std::span<const bool> flags) {
    std::vector<int> list;
    for (int v = 1; v <= kind.baseVariants; ++v) list.push_back(v);
    for (int n = kind.firstFlag; n <= kind.lastFlag; ++n)
        if (n >= 0 && n < static_cast<int>(flags.size()) && flags[n]) list.push_back(n + kind.flagToVariant);
    return list;
}

// Necklaces fill two rows of six: index 5 lands at 360, 185 and index 6 starts the second row at
// 110, 215. Pendants, the default case, run leftwards from 452.
void itemjewels::homePlace(int itemCount, int i, float& x, float& y) {
    switch (itemCount) {
    case 1:
        x = i < 6 ? 60 + 50 * (i + 1) : 60 + 50 * (i - 5);
        y = i < 6 ? 185 : 215;
        break;
    case 2:
        x = i < 3 ? 425 : 450;
        y = i < 3 ? 140 + 30 * (i + 1) : 140 + 30 * (i - 2);
        break;
    case 3:
        x = i < 3 ? -15 + 30 * (i + 1) : i < 6 ? -15 + 30 * (i - 2) : -15 + 30 * (i - 5);
        y = i < 3 ? 178 : i < 6 ? 203 : 230;
        break;
    case 4:
        x = -20 + 28 * (i + 1);
        y = 273;
        break;
    default:
        x = 480 - 28 * (i + 1);
        y = 273;
        break;
    }
}

std::string itemjewels::pictureName(const std::string& prefix, int variant) { return prefix + std::to_string(variant); }

itemjewels::itemjewels(const std::string& prefix, int variant) : stringName(prefix), numCount(variant) {
    // An unknown prefix leaves itemCount at 0, so kind() gives nullptr and goHome keeps the
    // current scale.
    if (const Kind* k = kindOfPrefix(prefix)) itemCount = k->itemCount;
    addChild(std::make_shared<plat::Image>(AssetsManager::getTexture(pictureName(prefix, variant))));
}

void itemjewels::goHome() {
    // xpos and ypos are used as they are, so they must already be converted from homePlace's
    // design units.
    setX(xpos);
    setY(ypos);
    if (const Kind* k = kind()) {
        setScaleX(k->scaleX);
        setScaleY(k->scaleY);
    }
    setVisible(true);
    setTouchable(true);
    draggable = true;
}
