// One customer figure of either shop: the picture or clip of a named look, showing a shared record.
#pragma once
#include <memory>
#include <span>
#include <string>

#include "objects/CustRecord.h"
#include "platform/display/Sprite.h"

namespace plat {
class MovieClip;
}

class custAdding : public plat::Sprite {
public:
    // How a look's picture names carry the bag number p.
    enum class Bag { None, Plain, Plus3 };  // no bag number, p, or p + 3

    // A look: the pictures "cus" + n + pre [+ bag number] + post; a clip appends the frame number.
    struct Look {
        const char* name;
        const char* pre;
        Bag bag;
        const char* post;
        int frames;  // 0 for a still
        int digits;
        float fps;
        bool once;
    };

    // The figure of `look` for look number `custNum` and bag number `packNum`, its clip already
    // playing. It shows `record`, or a fresh record when none is given; an unknown look gives a
    // figure with no picture.
    custAdding(const std::string& look, int custNum, int packNum, std::shared_ptr<CustRecord> record = nullptr);

    // The customer shown (never null).
    std::shared_ptr<CustRecord> rec;
    // The picture name of a still, or the frame prefix of a clip ("" for an unknown look).
    std::string frameName;

    const std::string& look() const { return look_; }
    const std::shared_ptr<plat::MovieClip>& clip() const { return clip_; }

    // Anchors the figure at its bottom centre raised by 9 design units, so its feet stand on its node.
    void anchorFeet();
    // Hangs the picture of dress type 1..6 from the hanger that a customer looking a dress over
    // holds up in her clip; another type replaces it, any other number takes it away.
    void holdDress(int dressType);
    // The held dress's picture, or null.
    const std::shared_ptr<plat::Sprite>& heldDress() const { return heldDress_; }

    static std::span<const Look> looks();
    static const Look* findLook(const std::string& name);
    // The picture name (still) or frame prefix (clip) of a look.
    static std::string pictureName(const Look& look, int custNum, int packNum);

private:
    std::string look_;
    std::shared_ptr<plat::MovieClip> clip_;
    std::shared_ptr<plat::Sprite> heldDress_;
};
