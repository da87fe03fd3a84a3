// One name table per customer state type: the enumerators in order, each with its text.
#pragma once
#include <optional>
#include <span>
#include <string_view>

template <class State>
struct StateNames {
    std::span<const std::string_view> names;  // entry i names the enumerator of value i

    std::string_view of(State s) const {
        const auto i = static_cast<std::size_t>(s);
        return i < names.size() ? names[i] : std::string_view();
    }
    std::optional<State> named(std::string_view name) const {
        for (std::size_t i = 1; i < names.size(); ++i)
            if (names[i] == name) return static_cast<State>(i);
        return std::nullopt;
    }
};
