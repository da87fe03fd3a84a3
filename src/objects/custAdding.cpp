/*
 * Turns a look name and two numbers into a customer figure. The constructor finds the look's row,
 * composes the picture name from it, and adds a still or a playing clip to itself, depending on
 * whether the row has frames. holdDress measures against that clip, so a figure made from a still
 * holds no dress.
 */
#include "objects/custAdding.h"

#include <set>

#include "objects/FigureAnchor.h"
#include "objects/PropPicture.h"
#include "objects/TableLookup.h"
#include "objects/items.h"
#include "platform/app/Trace.h"
#include "platform/display/MovieClip.h"

namespace {

using Bag = custAdding::Bag;

// Names must match exactly, and the first match wins. "custLeftWalk" for customer 3 gives the
// prefix "cus3_walk_L_", whose four frames run from "cus3_walk_L_0001" to "cus3_walk_L_0004".
const custAdding::Look kLooks[] = {
    // Stills.
    {"custFrontIdle", "_walk_F_0001", Bag::None, "", 0, 0, 0, false},
    {"custLeftIdle", "_L_idle", Bag::None, "", 0, 0, 0, false},
    {"custRightIdle", "_R_idle", Bag::None, "", 0, 0, 0, false},
    {"custBackWalk1", "_walk_B_01", Bag::None, "", 0, 0, 0, false},
    {"custSitHappy", "_sit_happy", Bag::None, "", 0, 0, 0, false},
    {"custSitAngry", "_sit_angry", Bag::None, "", 0, 0, 0, false},
    {"custLeftAngry", "_L_angry", Bag::None, "", 0, 0, 0, false},
    {"custRightAngry", "_R_angry", Bag::None, "", 0, 0, 0, false},
    {"custRightHappy", "_R_happy", Bag::None, "", 0, 0, 0, false},
    {"custReadingBook1", "_mag_01", Bag::None, "", 0, 0, 0, false},
    {"custReadingBook2", "_mag_02", Bag::None, "", 0, 0, 0, false},
    {"custWalkWithPack1", "_B_pack", Bag::Plain, "_0001", 0, 0, 0, false},
    {"custWalkWithPack2", "_B_pack", Bag::Plus3, "_0001", 0, 0, 0, false},
    {"custBackWithPackIdle", "_pack_0001", Bag::None, "", 0, 0, 0, false},
    {"custRightWithBagIdle", "_walk_R_bag_0001", Bag::None, "", 0, 0, 0, false},
    {"custLeftWithBagIdle", "_walk_L_bag_0001", Bag::None, "", 0, 0, 0, false},
    // Clips.
    {"custLeftWalk", "_walk_L_", Bag::None, "", 4, 4, 12, false},
    {"custRightWalk", "_walk_R_", Bag::None, "", 4, 4, 12, false},
    {"custFrontWalk", "_walk_F_", Bag::None, "", 4, 4, 12, false},
    {"custBackWalk", "_walk_B_", Bag::None, "", 4, 2, 12, false},
    {"custWalkWithPack", "_B_pack", Bag::Plain, "_", 4, 4, 12, false},
    {"custWalkWithPackNew", "_B_pack", Bag::Plus3, "_", 4, 4, 12, false},
    {"custSelection", "_select_", Bag::None, "", 10, 4, 6, true},
    {"custTryJewel", "_try_", Bag::None, "", 10, 4, 6, false},
    {"custCoffee", "_cofee_", Bag::None, "", 10, 4, 12, false},
    {"custLeftWithBag", "_walk_L_bag_", Bag::None, "", 4, 4, 12, false},
    {"custRightWithBag", "_walk_R_bag_", Bag::None, "", 4, 4, 12, false},
    {"custBackWithPack", "_pack_", Bag::None, "", 4, 4, 12, false},
};

// The held dress's box in shares of the figure's picture: its middle, its top and its height. The
// dress's top then meets the foot of the hanger the clip draws in her hand.
constexpr float kHeldMiddleX = 0.535f, kHeldTop = 0.325f, kHeldHeight = 0.426f;
// Highest type holdDress takes; the number becomes part of the name, "choice1" to "choice6".
constexpr int kDressTypes = 6;

}  // namespace

std::span<const custAdding::Look> custAdding::looks() { return kLooks; }

const custAdding::Look* custAdding::findLook(const std::string& name) { return findRow(looks(), &Look::name, name); }

// "custWalkWithPack2" for customer 2 and bag 1 gives "cus2" + "_B_pack" + "4" + "_0001", that is
// "cus2_B_pack4_0001".
std::string custAdding::pictureName(const Look& look, int custNum, int packNum) {
    std::string name = "cus" + std::to_string(custNum) + look.pre;
    if (look.bag == Bag::Plain)
        name += std::to_string(packNum);
    else if (look.bag == Bag::Plus3)
        name += std::to_string(packNum + 3);
    return name + look.post;
}

custAdding::custAdding(const std::string& look, int custNum, int packNum, std::shared_ptr<CustRecord> record)
    : rec(record ? std::move(record) : std::make_shared<CustRecord>()), look_(look) {
    const Look* l = findLook(look);
    if (!l) {
        // Static, so that each unknown name is traced once however many figures ask for it.
        static std::set<std::string> traced;
        if (traced.insert(look).second) plat::trace("custAdding: no look named \"" + look + "\"");
        return;
    }
    frameName = pictureName(*l, custNum, packNum);
    if (l->frames == 0)
        PropPicture::addStill(*this, frameName);
    else
        clip_ = PropPicture::addClip(*this, frameName, l->frames, l->digits, l->fps, l->once);
}

void custAdding::anchorFeet() { anchorAtFeet(*this); }

// The dress is the rack dress's own picture without its stand (the one her bubble shows), so it
// has that dress's colours.
void custAdding::holdDress(int dressType) {
    // The old dress goes before the checks, so a call that returns early leaves her hand empty.
    if (heldDress_) heldDress_->removeFromParent(true);
    heldDress_.reset();
    if (!clip_ || dressType < 1 || dressType > kDressTypes) return;
    auto dress = std::make_shared<items>("choice" + std::to_string(dressType));
    const plat::Rect own = dress->bounds(dress.get());
    // A picture without height would make the scale below a division by zero.
    if (own.height <= 0) return;
    const float w = clip_->width(), h = clip_->height();
    // With a clip 100 wide and 200 high and a dress 50 wide and 100 high, the scale is 0.426 * 200
    // / 100 = 0.852. Half the scaled width, 21.3, is then taken from the middle at 53.5, which
    // puts the left edge at 32.2.
    const float scale = kHeldHeight * h / own.height;
    dress->setScale(scale);
    dress->setPosition(kHeldMiddleX * w - own.width * scale / 2, kHeldTop * h);
    dress->setTouchable(false);
    addChild(dress);
    heldDress_ = std::move(dress);
}
