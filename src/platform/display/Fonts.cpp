/*
 * Maps font names to files and opens them through SDL_ttf on demand, keeping one handle for each
 * combination of name, size and boldness. Failures are traced and give a null font.
 */
#include "platform/display/Fonts.h"

#include <SDL_ttf.h>

#include <map>
#include <set>
#include <tuple>

#include "platform/app/Statics.h"
#include "platform/app/Trace.h"

namespace plat {
namespace {

struct Registry {
    std::map<std::string, std::string> paths;
    std::map<std::tuple<std::string, int, bool>, TTF_Font*> open;
    std::set<std::string> reported;
};

Registry& registry() {
    static Registry r;
    return r;
}
// The names and their files; fonts already open stay open.
[[maybe_unused]] const bool kEnrolled = Statics::enrolValues(registry().paths, registry().reported);

void reportOnce(const std::string& name, const std::string& why) {
    // The insertion succeeds just once per name, so a font asked for every frame does not flood
    // the trace; registering the name again allows a new report.
    if (registry().reported.insert(name).second) trace("font " + name + ": " + why);
}

}  // namespace

void Fonts::registerFont(const std::string& name, const std::string& path) {
    registry().paths[name] = path;
    registry().reported.erase(name);
}

bool Fonts::isRegistered(const std::string& name) { return registry().paths.count(name) > 0; }

TTF_Font* Fonts::open(const std::string& name, int size, bool bold) {
    Registry& r = registry();
    const auto key = std::make_tuple(name, size, bold);
    if (auto it = r.open.find(key); it != r.open.end()) return it->second;
    auto path = r.paths.find(name);
    if (path == r.paths.end()) {
        reportOnce(name, "not registered");
        return nullptr;
    }
    if (!TTF_WasInit() && TTF_Init() != 0) {
        reportOnce(name, std::string("text engine not started: ") + TTF_GetError());
        return nullptr;
    }
    // Sizes of 0 or less open at 1, though the cache key keeps the size asked for.
    TTF_Font* font = TTF_OpenFont(path->second.c_str(), size > 0 ? size : 1);
    if (!font) {
        reportOnce(name, std::string("not readable: ") + TTF_GetError());
        return nullptr;
    }
    if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    // Only opened fonts are stored, so a failed one is tried again on the next call.
    r.open[key] = font;
    return font;
}

// Handles given out by open are invalid after this.
void Fonts::closeAll() {
    for (auto& [key, font] : registry().open) TTF_CloseFont(font);
    registry().open.clear();
}

}  // namespace plat
