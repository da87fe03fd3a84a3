/*
 * Keeps a list of entries and steps the live ones in the order they were added. Removal during an
 * advance only blanks an entry, so the indexes used by the loop in advanceTime() stay valid, and
 * the outermost advance closes the gaps with compact(). The removals by object or target share
 * removeWhere() and differ only in their test. Strong references given up by a removal go to
 * Lifetimes, which holds them while an advance runs.
 */
#include "platform/display/Juggler.h"

#include <algorithm>

#include "platform/display/DisplayObject.h"
#include "platform/display/Lifetimes.h"
#include "platform/display/MovieClip.h"

namespace plat {

void Juggler::add(const std::shared_ptr<Animatable>& object) {
    if (!object || object.get() == this || contains(object.get())) return;
    Entry e;
    e.raw = object.get();
    // Display objects belong to the tree: hold them weakly so a dropped clip goes.
    if (dynamic_cast<DisplayObject*>(object.get()))
        e.weak = object;
    else
        e.strong = object;
    entries_.push_back(std::move(e));
}

bool Juggler::contains(const Animatable* object) const {
    // The expiry check matters because a new object can get the address of a freed one: raw alone
    // would then match the stale entry, and add() would refuse the newcomer.
    return object && std::any_of(entries_.begin(), entries_.end(),
                                 [&](const Entry& e) { return e.raw == object && (e.strong || !e.weak.expired()); });
}

void Juggler::removeWhere(const std::function<bool(const Animatable&)>& match) {
    for (Entry& e : entries_) {
        if (!e.live()) continue;
        // Locked so that the object cannot vanish during the test; an expired entry is left for
        // compact().
        std::shared_ptr<Animatable> held = e.strong ? e.strong : e.weak.lock();
        if (held && match(*held)) {
            // Cleared in place: an advance running now just skips the slot.
            Lifetimes::releaseLater(std::move(e.strong));
            e = Entry{};
        }
    }
    if (!advancing_) compact();
}

void Juggler::remove(const Animatable* object) {
    if (!object) return;
    removeWhere([&](const Animatable& a) { return &a == object; });
}

void Juggler::removeTweens(const DisplayObject* target) {
    if (!target) return;
    removeWhere([&](const Animatable& a) {
        auto* t = dynamic_cast<const Tween*>(&a);
        return t && t->targets(target);
    });
}

void Juggler::removeByTarget(const DisplayObject* target) {
    if (!target) return;
    removeWhere([&](const Animatable& a) {
        if (auto* t = dynamic_cast<const Tween*>(&a)) return t->targets(target);
        if (auto* d = dynamic_cast<const DelayedCall*>(&a)) return d->belongsTo(target);
        // A clip's DisplayObject and Animatable parts can lie at different addresses, so it is
        // cast across before comparing.
        return dynamic_cast<const DisplayObject*>(&a) == target;
    });
}

void Juggler::purge() {
    for (Entry& e : entries_) {
        Lifetimes::releaseLater(std::move(e.strong));
        e = Entry{};
    }
    if (!advancing_) entries_.clear();
}

int Juggler::size() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [](const Entry& e) { return e.live() && (e.strong || !e.weak.expired()); }));
}

void Juggler::advanceTime(double seconds) {
    Lifetimes::Scope scope;
    // A counter rather than a flag, since a step may advance this juggler again; only the
    // outermost call may compact.
    ++advancing_;
    elapsed_ += seconds;
    // Only what was there at the start; slots cleared meanwhile are skipped.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count && i < entries_.size(); ++i) {
        std::shared_ptr<Animatable> object = entries_[i].strong ? entries_[i].strong : entries_[i].weak.lock();
        if (!object) {
            entries_[i] = Entry{};
            continue;
        }
        object->advanceTime(seconds);
        // The step may have removed the object and even added it again at the end of the list, so
        // this slot is blanked only if it still holds the same object.
        if (object->isFinished() && i < entries_.size() && entries_[i].raw == object.get()) {
            Lifetimes::releaseLater(std::move(entries_[i].strong));
            entries_[i] = Entry{};
        }
    }
    --advancing_;
    if (!advancing_) compact();
}

void Juggler::compact() {
    std::erase_if(entries_, [](const Entry& e) { return !e.live() || (!e.strong && e.weak.expired()); });
}

DelayedCallPtr Juggler::delayCall(std::function<void()> fn, double seconds,
                                  const std::shared_ptr<DisplayObject>& owner) {
    auto call = std::make_shared<DelayedCall>(std::move(fn), seconds, owner);
    add(call);
    return call;
}

TweenPtr Juggler::tween(const std::shared_ptr<DisplayObject>& target, double seconds, Transition transition) {
    auto t = std::make_shared<Tween>(target, seconds, transition);
    add(t);
    return t;
}

}  // namespace plat
