/*
 * Looks for a folder holding every file the caller lists, trying the candidate places in order.
 * locate() drives the search: candidates() builds the paths, missing() checks each existing
 * folder, and joinNames() shortens the list for the problem line.
 */
#include "utils/MediaFolder.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// Where the media lies relative to the executable's folder: the build's bin/media, then the
// installed layout's share/lisselle beside bin/ (or games/, where the Debian package puts it).
constexpr const char* kPlaces[] = {"media", "../share/lisselle"};
// How many missing files a problem line names before it only counts the rest.
constexpr std::size_t kNamedMissing = 3;

// Five missing names a to e give "a, b, c and 2 more".
std::string joinNames(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size() && i < kNamedMissing; ++i) text += (i ? ", " : "") + names[i];
    if (names.size() > kNamedMissing) text += " and " + std::to_string(names.size() - kNamedMissing) + " more";
    return text;
}

}  // namespace

std::vector<std::string> MediaFolder::candidates(const std::string& exeDir) {
    std::vector<std::string> out;
    // Normalising works on the text alone, without touching the disk: "/opt/bin/" gives
    // "/opt/bin/media" and "/opt/share/lisselle".
    for (const char* place : kPlaces) out.push_back((fs::path(exeDir) / place).lexically_normal().string());
    return out;
}

std::vector<std::string> MediaFolder::missing(const std::string& dir, const std::vector<std::string>& files) {
    std::vector<std::string> out;
    for (const std::string& file : files) {
        std::error_code ec;
        // The error_code form does not throw on a file system error; a path that cannot be
        // examined counts as missing.
        if (!fs::is_regular_file(fs::path(dir) / file, ec)) out.push_back(file);
    }
    return out;
}

MediaFolder::Lookup MediaFolder::locate(const std::string& exeDir, const std::vector<std::string>& files) {
    const std::vector<std::string> places = candidates(exeDir);
    std::string incomplete;
    for (const std::string& place : places) {
        std::error_code ec;
        if (!fs::is_directory(place, ec)) continue;
        const std::vector<std::string> lacking = missing(place, files);
        if (lacking.empty()) return {place, ""};
        // Only the first incomplete folder is reported, yet the search goes on, since a later
        // place may be complete.
        if (incomplete.empty())
            incomplete = "the media folder " + place + " is incomplete: " + joinNames(lacking) + " missing";
    }
    if (!incomplete.empty()) return {"", incomplete};
    std::string looked;
    for (std::size_t i = 0; i < places.size(); ++i) looked += (i ? " and " : "") + places[i];
    return {"", "no media folder found (looked in " + looked + ")"};
}

std::string MediaFolder::executableDir() {
    char* base = SDL_GetBasePath();
    if (!base) return "";
    std::string dir(base);
    // SDL allocated the string, so it is copied first and then given back through SDL_free.
    SDL_free(base);
    return dir;
}
