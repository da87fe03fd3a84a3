// The 25-level map of a shop menu: numbered cells, padlocks by the unlocked level, picks and the "Level Locked" note.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace plat {
class DisplayObjectContainer;
class Event;
class Image;
class Quad;
class Sprite;
class TextField;
}  // namespace plat

class LevelMap {
public:
    static constexpr int kLevels = 25;
    static constexpr int kColumns = 5;
    // Frames the "Level Locked" note stays up.
    static constexpr int kNoteFrames = 20;

    // Where a map lies and how it looks; design units.
    struct Layout {
        double originX, originY;  // the first cell, inside the grid layer
        float gridScale;          // the grid layer's scale
        double pitchX, pitchY;
        double numberSize;
        float lockedNumberAlpha;
        double noteX, noteY;  // the note's box, on the scene
        bool padlockLayer;    // padlocks in one layer above every cell and number
        std::uint32_t ink;    // the note's colour: the shop's panel ink
    };

    // `scene` holds the grid while the map is open, and the note; `onPick` gets an open level
    // that was touched (the map may be closed or cleared from inside it).
    LevelMap(plat::DisplayObjectContainer& scene, Layout layout, std::function<void(int level)> onPick);
    ~LevelMap();

    // Level i is open when the highest unlocked level is at least i.
    static bool isOpen(int level, int unlocked) { return unlocked >= level; }

    // Builds a fresh grid from `unlocked`, above everything the scene has.
    void open(int unlocked);
    // Removes the grid; the note stays until its frames are over.
    void close();
    bool opened() const { return grid_ != nullptr; }
    // One frame of the note's count.
    void frame();
    // Removes the grid and the note.
    void clear();

    // Pieces of level i (1..25) while open; nullptr otherwise.
    plat::Image* cell(int level) const;
    plat::Image* padlock(int level) const;
    plat::TextField* number(int level) const;
    plat::Quad* highlight(int level) const;
    plat::TextField* note() const { return note_.get(); }

private:
    struct Cell {
        std::shared_ptr<plat::Image> picture;
        std::shared_ptr<plat::Quad> highlight;
        std::shared_ptr<plat::TextField> number;
        std::shared_ptr<plat::Image> padlock;
        bool open = false;
    };
    void clicklock(plat::Event& e);
    void showNote();
    const Cell* at(int level) const;

    plat::DisplayObjectContainer* scene_;
    Layout layout_;
    std::function<void(int)> onPick_;
    std::shared_ptr<plat::Sprite> grid_;
    std::vector<Cell> cells_;
    std::shared_ptr<plat::TextField> note_;
    int textNums_ = 0;
};
