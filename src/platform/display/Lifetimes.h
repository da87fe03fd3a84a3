// Defers the release of objects removed during event dispatch until the outermost dispatch returns.
#pragma once
#include <memory>

namespace plat {

class Lifetimes {
public:
    // Keeps `object` alive until no dispatch is running (drops it at once when none is).
    static void releaseLater(std::shared_ptr<void> object);
    static bool dispatching();
    // Frees the holding list now (only takes effect outside dispatch).
    static void flush();

    // Marks a running dispatch for as long as it exists.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };
};

}  // namespace plat
