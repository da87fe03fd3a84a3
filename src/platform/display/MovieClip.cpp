/*
 * Turns elapsed seconds into a frame index and changes the image's texture when that index
 * changes. During an advance current_ follows the clock time_; setCurrentFrame() and setFps() work
 * the other way and put the clock at the start of the current frame.
 */
#include "platform/display/MovieClip.h"

#include <algorithm>
#include <cmath>

#include "platform/display/EventType.h"

namespace plat {
namespace {
constexpr float minFps = 0.001f;
}

MovieClip::MovieClip(std::vector<TexturePtr> frames, float fps)
    : Image(frames.empty() ? nullptr : frames.front()), frames_(std::move(frames)) {
    setFps(fps);
}

void MovieClip::play() { playing_ = true; }
void MovieClip::pause() { playing_ = false; }

void MovieClip::stop() {
    playing_ = false;
    setCurrentFrame(0);
}

bool MovieClip::isPlaying() const { return playing_ && !isComplete(); }

void MovieClip::setCurrentFrame(int frame) {
    if (frames_.empty()) return;
    current_ = std::clamp(frame, 0, numFrames() - 1);
    time_ = current_ / fps_;
    showFrame(current_);
}

void MovieClip::setFps(float fps) {
    // NaN, infinite, zero and negative rates become minFps, so the divisions by fps_ stay finite.
    fps_ = (std::isfinite(fps) && fps > minFps) ? fps : minFps;
    time_ = current_ / fps_;
}

bool MovieClip::isComplete() const {
    return !loop_ && !frames_.empty() && time_ >= numFrames() / static_cast<double>(fps_);
}

void MovieClip::showFrame(int frame) {
    if (frame >= 0 && frame < numFrames()) setTexture(frames_[frame]);
}

void MovieClip::advanceTime(double seconds) {
    if (!playing_ || frames_.empty() || seconds <= 0 || disposed()) return;
    const double total = numFrames() / static_cast<double>(fps_);
    if (!loop_ && time_ >= total) return;
    time_ += seconds;
    bool completed = false;
    if (time_ >= total) {
        if (loop_)
            time_ = std::fmod(time_, total);
        else {
            time_ = total;
            completed = true;
        }
    }
    // The small addition stops a time rounded to just under a frame boundary from showing the
    // previous frame. At time_ == total the index would be numFrames(), hence the min.
    const int frame = std::min(numFrames() - 1, static_cast<int>(time_ * fps_ + 1e-6));
    if (frame != current_) {
        current_ = frame;
        showFrame(frame);
    }
    // Sent last, so listeners see the final frame and the clock already at the end.
    if (completed) dispatchEventWith(EventType::Complete);
}

void MovieClip::dispose() {
    playing_ = false;
    frames_.clear();
    Image::dispose();
}

}  // namespace plat
