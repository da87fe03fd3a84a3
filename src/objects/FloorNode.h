// A named point of a shop floor (a route stop or waypoint) in device units, and lookup by name.
#pragma once
#include <string>
#include <string_view>
#include <vector>

struct FloorNode {
    std::string name;
    float x = 0;
    float y = 0;
};

using NodeList = std::vector<FloorNode>;

// The first node of the list with that name, or nullptr.
inline const FloorNode* findNode(const NodeList& nodes, std::string_view name) {
    for (const FloorNode& n : nodes)
        if (n.name == name) return &n;
    return nullptr;
}
