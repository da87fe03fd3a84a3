// The owner's handle on one HTTP request: dropping it cancels the request and its reply.
#pragma once
#include <atomic>
#include <memory>

namespace plat {

class HttpRequest {
public:
    struct State {
        std::atomic<bool> cancelled{false};
        bool finished = false;  // main thread only
    };

    HttpRequest() = default;
    explicit HttpRequest(std::shared_ptr<State> state) : state_(std::move(state)) {}
    ~HttpRequest() { cancel(); }
    HttpRequest(HttpRequest&& other) noexcept = default;
    HttpRequest& operator=(HttpRequest&& other) noexcept {
        if (this != &other) {
            cancel();
            state_ = std::move(other.state_);
        }
        return *this;
    }
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // After this the reply is never delivered, even if it is already on its way.
    void cancel() {
        if (state_) state_->cancelled = true;
    }
    // Neither answered nor cancelled yet.
    bool pending() const { return state_ && !state_->cancelled && !state_->finished; }

private:
    std::shared_ptr<State> state_;
};

}  // namespace plat
