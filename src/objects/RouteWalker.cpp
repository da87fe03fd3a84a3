/*
 * Moves a walker along a colon-joined list of node names. start turns the entry into a stack of
 * names and takes the first as the target; step then moves the caller's x and y toward it and
 * takes the next name at each node reached, until the stack is empty.
 */
#include "objects/RouteWalker.h"

#include <algorithm>
#include <cmath>

#include "platform/app/Trace.h"

std::vector<std::string> RouteWalker::split(const std::string& entry) {
    std::vector<std::string> names;
    size_t begin = 0;
    while (begin <= entry.size()) {
        // Without a further colon, find gives npos, which min cuts to the entry's end; begin then
        // passes the size and the loop ends. Empty parts are dropped, so "D10::T2" gives two
        // names.
        const size_t end = std::min(entry.find(':', begin), entry.size());
        if (end > begin) names.push_back(entry.substr(begin, end - begin));
        begin = end + 1;
    }
    return names;
}

std::string RouteWalker::start(const std::string& entry, const NodeList& nodes, std::string_view destination) {
    std::vector<std::string> names = split(entry);
    const bool allKnown = !names.empty() && std::all_of(names.begin(), names.end(),
                                                        [&](auto& n) { return findNode(nodes, n) != nullptr; });
    if (!allKnown) {
        plat::trace("route \"" + entry + "\" names an unknown node; walking straight to " + std::string(destination));
        names.clear();
        if (findNode(nodes, destination)) names.emplace_back(destination);
    }
    // Reversed so that pop_back yields walking order: "D10:D5:T2" is kept as T2, D5, D10.
    std::reverse(names.begin(), names.end());
    pathNode = std::move(names);
    hasDest = false;
    if (pathNode.empty()) return {};
    takeNext(nodes);
    return destNode.name;
}

void RouteWalker::takeNext(const NodeList& nodes) {
    const std::string name = pathNode.back();
    pathNode.pop_back();
    if (const FloorNode* n = findNode(nodes, name)) {
        destNode = *n;
        hasDest = true;
    }
}

WalkStep RouteWalker::step(float& x, float& y, float s, const NodeList& nodes) {
    WalkStep out;
    if (!hasDest) {  // nothing to walk to: the walker is where it should be
        pathNode.clear();
        out.arrived = true;
        return out;
    }
    const float tx = destNode.x;
    const float ty = destNode.y;
    if (x > tx && std::fabs(x - tx) >= s) {
        x -= s;
        out.left = true;
    }
    if (x < tx && std::fabs(x - tx) >= s) {
        x += s;
        out.right = true;
    }
    if (y > ty && std::fabs(y - ty) >= s) {
        y -= s;
        out.up = true;
    }
    if (y < ty && std::fabs(y - ty) >= s) {
        y += s;
        out.down = true;
    }
    // Tested after the moves, so one frame can do both: with s = 3, x = 10 and tx = 14, x steps to
    // 13 and is then set to 14.
    if (std::fabs(x - tx) <= s && std::fabs(y - ty) <= s) {
        x = tx;
        y = ty;
        if (pathNode.empty()) {
            out.arrived = true;
        } else {
            takeNext(nodes);
            out.reachedWaypoint = true;
            out.nextName = destNode.name;
        }
    }
    return out;
}
