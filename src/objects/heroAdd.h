// The assistant's figure: the picture or clip of a named pose, showing the assistant's service record.
#pragma once
#include <memory>
#include <span>
#include <string>

#include "objects/HeroRecord.h"
#include "platform/display/Sprite.h"

namespace plat {
class MovieClip;
}

class heroAdd : public plat::Sprite {
public:
    // A pose: a still picture, or a 4-frame clip (4 digits, looping) of a frame prefix.
    struct Figure {
        const char* name;
        const char* picture;  // the still's picture, or the clip's frame prefix
        float fps;            // 0 for a still
    };

    // The figure of `name` showing `record`, or a fresh record when none is given; a clip plays at
    // once, or stands still on its first frame when `startStopped` (the scene is paused) until the
    // figure is rebuilt.
    explicit heroAdd(const std::string& name, bool startStopped = false, std::shared_ptr<HeroRecord> record = nullptr);

    std::shared_ptr<HeroRecord> rec;  // the assistant shown (never null)
    int times = 0;                    // frames spent at the current target; a new figure starts at 0
    std::string frameName;            // the still's picture or the clip's prefix

    const std::string& figureName() const { return name_; }
    const std::shared_ptr<plat::MovieClip>& clip() const { return clip_; }

    static std::span<const Figure> figures();
    static const Figure* findFigure(const std::string& name);

private:
    std::string name_;
    std::shared_ptr<plat::MovieClip> clip_;
};
