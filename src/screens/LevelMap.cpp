/*
 * Draws a five-by-five board of numbered levels on a scene and turns touches on it into picks.
 * open() builds fresh cells from the highest unlocked level, and their touch listeners lead to
 * clicklock(), which calls the pick callback or puts up the note for a locked level. The note is
 * separate from the board: it hangs on the scene, is counted down by frame(), and outlives
 * close(). Lookups by level read the same cell list and find nothing while the map is closed.
 */
#include "screens/LevelMap.h"

#include "platform/display/EventType.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "screens/ScreenDecor.h"

#include <string>

namespace {
// Sizes inside a cell, design units.
constexpr double kCellSize = 45;
constexpr double kHighlightSize = 40;
constexpr unsigned kHighlightColor = 0xF05BCF;
constexpr float kHighlightAlpha = 0.75f;
// A locked cell stacks its number in the upper part over a small padlock, so the lock hides no digit.
constexpr double kLockedNumberTop = 1, kLockedNumberH = 26;
constexpr double kPadlockY = 27.5;
constexpr float kPadlockScale = 0.7f;
constexpr double kNoteW = 100, kNoteH = 20, kNoteSize = 15;
}  // namespace

LevelMap::LevelMap(plat::DisplayObjectContainer& scene, Layout layout, std::function<void(int)> onPick)
    : scene_(&scene), layout_(layout), onPick_(std::move(onPick)) {}

// Takes nothing off the scene. The cells' listeners hold a pointer to this map, so it must outlive
// their touches or be closed first.
LevelMap::~LevelMap() = default;

void LevelMap::open(int unlocked) {
    close();
    using D = ScreenDecor;
    grid_ = std::make_shared<plat::Sprite>();
    grid_->setName("levelGrid");
    grid_->setScale(layout_.gridScale);
    // Without a separate layer this is the grid itself, and the padlocks then go in among the
    // cells as they are added.
    std::shared_ptr<plat::Sprite> padlocks = layout_.padlockLayer ? std::make_shared<plat::Sprite>() : grid_;
    cells_.clear();
    for (int i = 1; i <= kLevels; ++i) {
        // Levels count from 1 and places from 0: level 7 gives column 1, row 1, and level 25 gives
        // column 4, row 4.
        const int column = (i - 1) % kColumns, row = (i - 1) / kColumns;
        const double x = layout_.originX + layout_.pitchX * column;
        const double y = layout_.originY + layout_.pitchY * row;
        Cell c;
        c.open = isOpen(i, unlocked);
        c.picture = D::picture(*grid_, "lockbox_", x, y);
        c.picture->setName("cell" + std::to_string(i));
        c.picture->addEventListener(plat::EventType::Touch, [this](plat::Event& e) { clicklock(e); });
        const double inset = (kCellSize - kHighlightSize) / 2;
        c.highlight = std::make_shared<plat::Quad>(D::dw(kHighlightSize), D::dh(kHighlightSize), kHighlightColor);
        c.highlight->setPosition(D::dw(x + inset), D::dh(y + inset));
        c.highlight->setAlpha(kHighlightAlpha);
        c.highlight->setVisible(false);
        c.highlight->setTouchable(false);
        grid_->addChild(c.highlight);
        c.number = c.open ? D::text(*grid_, std::to_string(i), x, y, kCellSize, kCellSize, layout_.numberSize)
                          : D::text(*grid_, std::to_string(i), x, y + kLockedNumberTop, kCellSize, kLockedNumberH,
                                    layout_.numberSize);
        c.number->setAlpha(c.open ? 1.0f : layout_.lockedNumberAlpha);
        c.padlock = D::picture(*padlocks, "lock_", x, y + kPadlockY);
        c.padlock->setScale(kPadlockScale);
        // Centred after scaling, since the width changes with the scale.
        c.padlock->setX(D::dw(x) + (D::dw(kCellSize) - c.padlock->width()) / 2);
        c.padlock->setTouchable(false);
        c.padlock->setVisible(!c.open);
        cells_.push_back(std::move(c));
    }
    // Added after the loop so it lies above the finished cells; untouchable, so touches reach the
    // pictures below.
    if (padlocks != grid_) {
        padlocks->setTouchable(false);
        grid_->addChild(padlocks);
    }
    scene_->addChild(grid_);
}

void LevelMap::close() {
    if (!grid_) return;
    // grid_ is emptied before the removal, so opened() is already false while the scene lets go.
    auto grid = std::move(grid_);
    cells_.clear();
    grid->removeFromParent(true);
}

void LevelMap::clear() {
    close();
    if (note_) note_->removeFromParent(true);
    note_.reset();
}

void LevelMap::frame() {
    if (!note_) return;
    // The count starts at 0, so the twentieth call after showNote() removes the note.
    if (++textNums_ >= kNoteFrames) {
        note_->removeFromParent(true);
        note_.reset();
    }
}

void LevelMap::showNote() {
    // A note already up is left as it is, and its count is not restarted.
    if (note_) return;
    note_ = ScreenDecor::text(*scene_, "Level Locked", layout_.noteX, layout_.noteY, kNoteW, kNoteH, kNoteSize,
                              layout_.ink);
    note_->setName("levelLocked");
    textNums_ = 0;
}

// Looks at the cells in level order: a touch begun on an open level picks it (and nothing
// further is looked at); one begun on a locked level shows its highlight and the note; a touch
// ended on a cell hides its highlight.
void LevelMap::clicklock(plat::Event& e) {
    auto* te = dynamic_cast<plat::TouchEvent*>(&e);
    if (!te || !grid_) return;
    const std::vector<Cell> cells = cells_;  // the pick may clear the map
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const Cell& c = cells[k];
        const int level = static_cast<int>(k) + 1;
        if (te->getTouch(c.picture.get(), plat::TouchPhase::Began)) {
            // The highlight comes on for an open level too, and the return after the pick leaves
            // it on.
            c.highlight->setVisible(true);
            if (c.open) {
                if (onPick_) onPick_(level);
                return;
            }
            showNote();
        }
        if (te->getTouch(c.picture.get(), plat::TouchPhase::Ended)) c.highlight->setVisible(false);
    }
}

// cells_ is empty while the map is closed, so even a level in range gets nullptr. The pointer
// lasts only until the next open(), close() or clear().
const LevelMap::Cell* LevelMap::at(int level) const {
    if (level < 1 || level > static_cast<int>(cells_.size())) return nullptr;
    return &cells_[static_cast<std::size_t>(level - 1)];
}

plat::Image* LevelMap::cell(int level) const {
    auto* c = at(level);
    return c ? c->picture.get() : nullptr;
}
plat::Image* LevelMap::padlock(int level) const {
    auto* c = at(level);
    return c ? c->padlock.get() : nullptr;
}
plat::TextField* LevelMap::number(int level) const {
    auto* c = at(level);
    return c ? c->number.get() : nullptr;
}
plat::Quad* LevelMap::highlight(int level) const {
    auto* c = at(level);
    return c ? c->highlight.get() : nullptr;
}
