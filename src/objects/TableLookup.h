// Finds the row of a constant data table whose name field matches a text exactly.
#pragma once
#include <span>
#include <string_view>

template <class Row>
const Row* findRow(std::span<const Row> rows, const char* Row::*nameField, std::string_view name) {
    for (const Row& r : rows)
        if (name == r.*nameField) return &r;
    return nullptr;
}
