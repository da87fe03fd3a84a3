// The level clock: a whole-second countdown (or count-up) on a platform timer, with pause and an end callback.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace plat {
class Timer;
}

class Counter {
public:
    // minValue is accepted for the callers' sake and ignored; type "up" counts up, anything else down.
    explicit Counter(std::uint32_t maxValue, std::uint32_t minValue = 0, std::string type = "down",
                     std::function<void()> callback = {});
    ~Counter();
    Counter(const Counter&) = delete;
    Counter& operator=(const Counter&) = delete;

    // Starts a repeating tick every `delay` seconds. Only the first call acts.
    void start(double delay = 1);
    // Stops the tick mid-period; the part of the period already run is lost.
    void pause();
    // Starts a fresh full period. Does nothing before start or after the end.
    void unPause();

    std::uint32_t currentTime = 0;

    const std::string& counterType() const { return counterType_; }
    std::uint32_t counterMax() const { return counterMax_; }
    std::uint32_t counterMin() const { return counterMin_; }
    bool running() const { return state_ == State::Running; }
    bool paused() const { return state_ == State::Paused; }
    bool ended() const { return state_ == State::Ended; }

private:
    enum class State { Built, Running, Paused, Ended };

    bool countsUp() const { return counterType_ == "up"; }
    bool reachedEnd() const;
    void tick();
    void finish();

    std::string counterType_;
    std::uint32_t counterMax_;
    std::uint32_t counterMin_ = 0;
    std::uint32_t range_;
    std::function<void()> callbackFunction_;
    std::unique_ptr<plat::Timer> timer_;
    State state_ = State::Built;
};
