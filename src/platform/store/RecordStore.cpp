/*
 * Accepts only listed ASCII characters; with no dot or slash allowed, a name cannot lead out of
 * the folder when it becomes part of a file name.
 */
#include "platform/store/RecordStore.h"

#include <algorithm>

namespace plat {

bool RecordStore::validName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

}  // namespace plat
