// One table per customer state type: each state's text, and the hand-overs that move a customer on.
#pragma once
#include <optional>
#include <ostream>
#include <span>
#include <string_view>

template <class State, class Event>
struct StateTable {
    // A hand-over: the one state that takes the event, and the state it leads to.
    struct HandOver {
        State from;
        Event event;
        State next;
    };
    std::span<const std::string_view> names;  // entry i names the enumerator of value i
    std::span<const HandOver> handOvers;

    std::string_view of(State s) const {
        const auto i = static_cast<std::size_t>(s);
        return i < names.size() ? names[i] : std::string_view();
    }
    std::optional<State> named(std::string_view name) const {
        for (std::size_t i = 1; i < names.size(); ++i)
            if (names[i] == name) return static_cast<State>(i);
        return std::nullopt;
    }
    std::optional<State> after(State from, Event e) const {
        for (const HandOver& h : handOvers)
            if (h.from == from && h.event == e) return h.next;
        return std::nullopt;
    }
};

// The step of `state` in a customer manager's table of {state, step} rows; none when the state
// has no step.
template <class Row, class State>
auto stepOf(std::span<const Row> rows, State state) -> decltype(Row::step) {
    for (const Row& r : rows)
        if (r.state == state) return r.step;
    return nullptr;
}

// Each state type's header declares its table as `stateTable(State)`; these read any such type.
template <class State>
concept TabledState = requires(State s) {
    stateTable(s).of(s);
};

// The state's text ("" for None), and the state of a text.
template <TabledState State>
std::string_view stateName(State s) {
    return stateTable(s).of(s);
}
template <TabledState State>
std::optional<State> stateNamed(std::string_view name) {
    return stateTable(State{}).named(name);
}
template <TabledState State>
std::ostream& operator<<(std::ostream& os, State s) {
    return os << stateName(s);
}

// The state a hand-over leads to from `from`, or none when `from` does not take it.
template <TabledState State, class Event>
std::optional<State> nextState(State from, Event e) {
    return stateTable(from).after(from, e);
}
