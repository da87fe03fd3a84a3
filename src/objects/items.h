// A floor prop: one picture or one frame clip chosen by a key text, plus the fields of an order target.
#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace plat {
class MovieClip;
}

class items : public plat::Sprite {
public:
    // A still: the key shows the atlas picture of that name.
    struct Still {
        const char* key;
        const char* picture;
    };
    // A clip: frames prefix + 1..frames written with `digits` digits, at `fps`, once or looping.
    struct Clip {
        const char* key;
        const char* prefix;
        int frames;
        int digits;
        float fps;
        bool once;
    };

    // Builds the prop of `key`, its clip (if any) already playing on the animation clock. An
    // unknown key gives a prop with no child.
    explicit items(const std::string& key);

    // Order-target fields (0 = unset; no kind, stand or dress type is 0).
    int nums = 0;              // kind: 1 rack dress, 2 dressing room, 3 counter, 6/7/8 bag type 1/2/3
    bool fill = false;         // the target is taken
    std::vector<int> nodeArr;  // route column, route row [, customer's column, customer's row]
    int posNum = 0;            // rack dress: its stand 1..6
    int dressNum = 0;          // rack dress: its dress type 1..6

    // Entry `index` of nodeArr (0 = the assistant's route column), or nothing when it is missing.
    std::optional<int> node(std::size_t index) const;

    const std::string& key() const { return key_; }
    // The clip shown, or nullptr for a still or an empty prop.
    const std::shared_ptr<plat::MovieClip>& clip() const { return clip_; }

    static std::span<const Still> stills();
    static std::span<const Clip> clips();
    static const Still* findStill(const std::string& key);
    static const Clip* findClip(const std::string& key);

private:
    std::string key_;
    std::shared_ptr<plat::MovieClip> clip_;
};
