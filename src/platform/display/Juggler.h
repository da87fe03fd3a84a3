// The animation clock: advances clips, tweens and delayed calls; safe to change while advancing.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Animatable.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Transition.h"
#include "platform/display/Tween.h"

namespace plat {

class DisplayObject;

class Juggler : public Animatable {
public:
    // Display objects (clips) are held weakly and dropped once gone or disposed; other
    // animatables are held until they finish or are removed. Adding twice is ignored.
    void add(const std::shared_ptr<Animatable>& object);
    void remove(const Animatable* object);
    bool contains(const Animatable* object) const;
    template <class T>
    void remove(const std::shared_ptr<T>& object) {
        remove(static_cast<const Animatable*>(object.get()));
    }
    template <class T>
    bool contains(const std::shared_ptr<T>& object) const {
        return contains(static_cast<const Animatable*>(object.get()));
    }
    // Removes the tweens of `target`.
    void removeTweens(const DisplayObject* target);
    // Removes the tweens and delayed calls of `target`, and `target` itself if it is a clip.
    void removeByTarget(const DisplayObject* target);
    // Removes everything (also from inside its own advance).
    void purge();
    // Objects added during an advance start at the next one.
    void advanceTime(double seconds) override;
    double elapsedTime() const { return elapsed_; }
    int size() const;

    // A call after `seconds`, already added (dropped with its `owner` when given).
    DelayedCallPtr delayCall(std::function<void()> fn, double seconds,
                             const std::shared_ptr<DisplayObject>& owner = nullptr);
    // A tween of `target`, already added.
    TweenPtr tween(const std::shared_ptr<DisplayObject>& target, double seconds,
                   Transition transition = Transition::Linear);

private:
    struct Entry {
        std::shared_ptr<Animatable> strong;
        std::weak_ptr<Animatable> weak;
        const Animatable* raw = nullptr;
        bool live() const { return raw != nullptr; }
    };
    void removeWhere(const std::function<bool(const Animatable&)>& match);
    void compact();

    std::vector<Entry> entries_;
    int advancing_ = 0;
    double elapsed_ = 0;
};

using JugglerPtr = std::shared_ptr<Juggler>;

}  // namespace plat
