// An image that steps through its own list of frames at a frame rate, looping or once.
#pragma once
#include <memory>
#include <vector>

#include "platform/display/Animatable.h"
#include "platform/display/Image.h"

namespace plat {

class MovieClip : public Image, public Animatable {
public:
    // Copies the frame list; null frames show nothing. Playing from the start.
    explicit MovieClip(std::vector<TexturePtr> frames, float fps = 12);

    void play();
    void pause();
    // Pauses and returns to the first frame.
    void stop();
    bool isPlaying() const;
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    int currentFrame() const { return current_; }
    void setCurrentFrame(int frame);  // clamped
    int numFrames() const { return static_cast<int>(frames_.size()); }
    float fps() const { return fps_; }
    void setFps(float fps);  // at least a tiny positive rate
    // A non-looping clip that reached its last frame's end.
    bool isComplete() const;
    const std::vector<TexturePtr>& frames() const { return frames_; }

    // Dispatches "complete" when a non-looping clip ends.
    void advanceTime(double seconds) override;
    bool isFinished() const override { return disposed(); }
    void dispose() override;

private:
    void showFrame(int frame);

    std::vector<TexturePtr> frames_;
    float fps_ = 12;
    bool loop_ = true;
    bool playing_ = true;
    int current_ = 0;
    double time_ = 0;  // seconds into the clip
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

}  // namespace plat
