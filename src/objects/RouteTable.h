// A shop's route table: for each stopping node one row, one ":"-joined waypoint list per destination.
#pragma once
#include <span>
#include <string>
#include <vector>

// One printed route: from a stopping node to another, the names to walk through, the destination last.
struct RouteEntry {
    const char* from;
    const char* to;
    const char* route;
};

class RouteTable {
public:
    using Row = std::vector<std::string>;

    // stopNames[i] is the stopping node of route column (and route row) i. Every cell starts as the
    // destination's name alone (the cell from a node to itself is thus its own name); the given
    // entries then fill their cells. An entry naming a node that is not a stop is traced and skipped.
    RouteTable(std::vector<std::string> stopNames, std::span<const RouteEntry> entries);

    // The route from the stop of `row` to the stop of `column`; empty (and traced) when out of range.
    const std::string& entry(int row, int column) const;

    int size() const { return static_cast<int>(stops_.size()); }
    const std::string& stopName(int index) const;
    // Route column of a stop by name, or -1.
    int indexOf(const std::string& stopName) const;
    const std::vector<Row>& rows() const { return rows_; }

    // Checked cell of a list of rows (a scene's copy of the table); empty (and traced) when missing.
    static const std::string& cell(const std::vector<Row>& rows, int row, int column);

    // The dress shop's table: stops T1..T27, route column k-1 is Tk.
    static const RouteTable& dressShop();

private:
    std::vector<std::string> stops_;
    std::vector<Row> rows_;
};
