/*
 * Turns a pose name into a still picture or a walking clip by one table lookup, and attaches the
 * service record that successive figures share.
 */
#include "objects/heroAdd.h"

#include "objects/PropPicture.h"
#include "objects/TableLookup.h"
#include "platform/app/Trace.h"

namespace {

// The names must match those that hero's walkFigure and stillFigure return and those arriveAt
// passes directly; a name without a row here shows nothing.
const heroAdd::Figure kFigures[] = {
    {"HeroLeftIdle", "hero_idle_L", 0},
    {"HeroRightIdle", "hero_idle_R", 0},
    {"HeroFrontIdle", "hero_idle_F", 0},
    {"HeroBackIdle", "hero_idle_B", 0},
    {"HeroLeftIdleWithBagDress", "hero_idle_L_bag_drs", 0},
    {"HeroRightIdleWithBagDress", "hero_idle_R_bag_drs", 0},
    {"HeroBackIdleWithBagDress", "hero_idle_B_bag_drs", 0},
    {"HeroLeftWalk", "hero_walk_L_", 12},
    {"HeroRightWalk", "hero_walk_R_", 10},
    {"HeroFrontWalk", "hero_walk_F_", 10},
    {"HeroBackWalk", "hero_walk_B_", 10},
    {"HeroLeftWalkWithBagDress", "hero_walk_L_bag_drs_", 10},
    {"HeroRightWalkWithBagDress", "hero_walk_R_bag_drs", 10},  // no "_" before the frame number
    {"HeroBackWalkWithBagDress", "hero_walk_B_bag_drs_", 10},
};

constexpr int kClipFrames = 4;
constexpr int kClipDigits = 4;

}  // namespace

std::span<const heroAdd::Figure> heroAdd::figures() { return kFigures; }

const heroAdd::Figure* heroAdd::findFigure(const std::string& name) { return findRow(figures(), &Figure::name, name); }

// The record is settled before the lookup, so rec is set even when the name is unknown.
heroAdd::heroAdd(const std::string& name, bool startStopped, std::shared_ptr<HeroRecord> record)
    : rec(record ? std::move(record) : std::make_shared<HeroRecord>()), name_(name) {
    const Figure* f = findFigure(name);
    // An unknown name, such as the empty one hero gives for no direction, leaves a figure with no
    // child, an empty frameName and no clip.
    if (!f) {
        plat::trace("heroAdd: no figure named \"" + name + "\"");
        return;
    }
    frameName = f->picture;
    if (f->fps == 0)
        PropPicture::addStill(*this, frameName);
    else
        clip_ = PropPicture::addClip(*this, frameName, kClipFrames, kClipDigits, f->fps, false, startStopped);
}
