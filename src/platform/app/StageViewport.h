// The stretch of the stage over the whole window, per axis, and its inverse for input.
#pragma once

namespace plat {

class StageViewport {
public:
    StageViewport(int stageWidth, int stageHeight);

    // The window size in the units input arrives in; sizes below 1 count as 1.
    void setWindowSize(int width, int height);
    void setStageSize(int width, int height);
    int stageWidth() const { return stageWidth_; }
    int stageHeight() const { return stageHeight_; }
    int windowWidth() const { return windowWidth_; }
    int windowHeight() const { return windowHeight_; }
    // Window units per stage pixel; x and y differ when the window's shape differs.
    float scaleX() const;
    float scaleY() const;

    void windowToStage(float wx, float wy, float& sx, float& sy) const;
    void stageToWindow(float sx, float sy, float& wx, float& wy) const;
    // Finger positions arrive normalised to 0..1 of the window.
    void normalizedToStage(float nx, float ny, float& sx, float& sy) const;

private:
    int stageWidth_, stageHeight_;
    int windowWidth_, windowHeight_;
};

}  // namespace plat
