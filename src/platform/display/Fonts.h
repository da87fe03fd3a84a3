// Maps font names to font files and keeps the opened fonts by name, size and weight.
#pragma once
#include <string>

typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier): the font library's own name

namespace plat {

class Fonts {
public:
    static void registerFont(const std::string& name, const std::string& path);
    static bool isRegistered(const std::string& name);
    // The opened font, nullptr (one trace line per name) when unknown or unreadable.
    static TTF_Font* open(const std::string& name, int size, bool bold);
    // Closes every opened font (registrations stay).
    static void closeAll();
};

}  // namespace plat
