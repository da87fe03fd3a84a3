/*
 * Keeps a square grid of route strings over a list of stop names and hands out its cells by index.
 * The constructor gives each stop a copy of the default row and then overwrites single cells from
 * the entries. Lookups outside the grid return a shared static empty string.
 */
#include "objects/RouteTable.h"

#include "objects/DressFloorLayout.h"
#include "platform/app/Trace.h"

RouteTable::RouteTable(std::vector<std::string> stopNames, std::span<const RouteEntry> entries)
    : stops_(std::move(stopNames)) {
    rows_.assign(stops_.size(), Row(stops_));
    for (const RouteEntry& e : entries) {
        const int from = indexOf(e.from);
        const int to = indexOf(e.to);
        if (from < 0 || to < 0) {
            plat::trace(std::string("route table: entry from ") + e.from + " to " + e.to +
                        " names no stopping node, skipped");
            continue;
        }
        // A later entry for the same pair replaces an earlier one.
        rows_[from][to] = e.route;
    }
}

const std::string& RouteTable::entry(int row, int column) const { return cell(rows_, row, column); }

const std::string& RouteTable::cell(const std::vector<Row>& rows, int row, int column) {
    static const std::string none;
    // The row is tested before rows[row] is read, and the column against that row's own length.
    if (row < 0 || column < 0 || row >= static_cast<int>(rows.size()) || column >= static_cast<int>(rows[row].size())) {
        plat::trace("route table: no cell at row " + std::to_string(row) + ", column " + std::to_string(column));
        return none;
    }
    return rows[row][column];
}

const std::string& RouteTable::stopName(int index) const {
    static const std::string none;
    return index >= 0 && index < size() ? stops_[index] : none;
}

int RouteTable::indexOf(const std::string& stopName) const {
    for (int i = 0; i < size(); ++i)
        if (stops_[i] == stopName) return i;
    return -1;
}

const RouteTable& RouteTable::dressShop() {
    // Built on the first call, then shared.
    static const RouteTable table(dressStopNames(), dressRouteEntries());
    return table;
}
