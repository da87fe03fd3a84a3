// The dress shop's floor nodes (design positions, in creation order) and its printed route entries.
#pragma once
#include <span>
#include <string>
#include <vector>

#include "objects/RouteTable.h"

// A node as authored on the 480 x 320 design floor.
struct NodeSpot {
    const char* name;
    float x;
    float y;
};

// F1..F6 (rack stands), T1..T27 (stopping nodes), then D1..D37 (waypoints).
std::span<const NodeSpot> dressNodeLayout();
// The routes walkers use; every other cell of the table is the destination's name alone.
std::span<const RouteEntry> dressRouteEntries();
// "T1".."T27": the stop of route column k-1 is Tk.
std::vector<std::string> dressStopNames();
