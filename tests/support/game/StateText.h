// Tests name customer states by their texts: comparisons and look-ups by name, where a text that
// names no state of the shop fails the test.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "objects/DressState.h"
#include "objects/JewelState.h"

inline DressState dressStateOf(std::string_view name) {
    const auto s = dressStateNamed(name);
    if (!s) ADD_FAILURE() << "no dress state is named \"" << name << "\"";
    return s.value_or(DressState::None);
}

inline JewelState jewelStateOf(std::string_view name) {
    const auto s = jewelStateNamed(name);
    if (!s) ADD_FAILURE() << "no jewellery state is named \"" << name << "\"";
    return s.value_or(JewelState::None);
}

inline bool operator==(DressState s, std::string_view name) {
    if (!name.empty()) dressStateOf(name);
    return stateName(s) == name;
}

inline bool operator==(JewelState s, std::string_view name) {
    if (!name.empty()) jewelStateOf(name);
    return stateName(s) == name;
}

inline std::string text(DressState s) { return std::string(stateName(s)); }
inline std::string text(JewelState s) { return std::string(stateName(s)); }
