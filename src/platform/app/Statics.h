// The program's long-lived state, enrolled where it lives, so it can be saved and put back as one
// (tests run many cases in one process, and each case starts from what the one before found).
#pragma once
#include <functional>
#include <utility>

namespace plat {

class Statics {
public:
    using Restore = std::function<void()>;
    // Copies one piece of state now; the call it returns puts that copy back.
    using Save = std::function<Restore()>;

    // Adds one piece of state. Returns true, so it can initialise a namespace-scope flag.
    static bool enrol(Save save);
    // Saves every enrolled piece; the call returned puts them all back, last enrolled first.
    static Restore saveAll();

    // Enrols a copyable value. What the value held before it is put back is released only after
    // the copy is in place, so destructors that reach back into the same state see it whole.
    template <class T>
    static bool enrolValue(T& value) {
        return enrol([&value] {
            return [&value, saved = value] {
                T replaced = std::exchange(value, saved);
                (void)replaced;
            };
        });
    }
    template <class... T>
    static bool enrolValues(T&... values) {
        return (enrolValue(values) && ...);
    }
};

}  // namespace plat
