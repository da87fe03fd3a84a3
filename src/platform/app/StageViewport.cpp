/*
 * Keeps two sizes and derives the scales from them on demand, so a change to either size takes
 * effect at the next conversion. Each size is clamped to at least 1, which keeps the divisions
 * here from dividing by zero.
 */
#include "platform/app/StageViewport.h"

#include <algorithm>

namespace plat {

// The window starts at the clamped stage size, giving a scale of 1 until setWindowSize() is
// called.
StageViewport::StageViewport(int stageWidth, int stageHeight)
    : stageWidth_(std::max(stageWidth, 1)),
      stageHeight_(std::max(stageHeight, 1)),
      windowWidth_(stageWidth_),
      windowHeight_(stageHeight_) {}

void StageViewport::setWindowSize(int width, int height) {
    windowWidth_ = std::max(width, 1);
    windowHeight_ = std::max(height, 1);
}

void StageViewport::setStageSize(int width, int height) {
    stageWidth_ = std::max(width, 1);
    stageHeight_ = std::max(height, 1);
}

float StageViewport::scaleX() const { return static_cast<float>(windowWidth_) / stageWidth_; }
float StageViewport::scaleY() const { return static_cast<float>(windowHeight_) / stageHeight_; }

// With an 800 wide stage in a 1600 wide window, scaleX is 2 and window x 400 becomes stage x 200.
void StageViewport::windowToStage(float wx, float wy, float& sx, float& sy) const {
    sx = wx / scaleX();
    sy = wy / scaleY();
}

void StageViewport::stageToWindow(float sx, float sy, float& wx, float& wy) const {
    wx = sx * scaleX();
    wy = sy * scaleY();
}

void StageViewport::normalizedToStage(float nx, float ny, float& sx, float& sy) const {
    sx = nx * stageWidth_;
    sy = ny * stageHeight_;
}

}  // namespace plat
