// The root of a display tree: its size, background colour and the per-frame broadcast.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"

namespace plat {

// Like every display object that receives events, a stage is owned by a std::shared_ptr.
class Stage : public DisplayObjectContainer {
public:
    Stage(int width, int height, std::uint32_t color = 0x000000);

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    void setStageSize(int width, int height);
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb) { color_ = rgb; }

    // Sends "enterFrame" (with `passedTime`) to every object of the tree listening for it:
    // a snapshot taken first; objects that left the stage meanwhile are skipped.
    void advanceFrame(double seconds);

    Stage* asStage() override { return this; }
    // The stage itself is hit inside its area when no child is.
    DisplayObject* hitTest(Point local) override;
    Rect bounds(const DisplayObject* targetSpace) const override;

private:
    void collectFrameListeners(DisplayObject& object);

    int width_;
    int height_;
    std::uint32_t color_;
    std::vector<DisplayObjectPtr> frameListeners_;
    bool broadcasting_ = false;
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace plat
