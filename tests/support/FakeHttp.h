// An HTTP client for tests: it records each request and answers only when the test says so.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/app/CompletionQueue.h"
#include "platform/net/Http.h"

namespace plat {

class FakeHttp : public Http {
public:
    struct Request {
        std::string url;
        bool picture = false;
        PictureLimits limits;
        HttpReach reach;
        std::shared_ptr<HttpRequest::State> state;
        TextDone textDone;
        PictureDone pictureDone;
        bool answered = false;

        bool cancelled() const { return state->cancelled; }
    };

    // Addresses that fail the link check or the reach are refused as the real client refuses them: no
    // request is recorded and the failure is posted to `queue` (the running App's when null).
    explicit FakeHttp(std::shared_ptr<CompletionQueue> queue = nullptr) : queue_(std::move(queue)) {}

    HttpRequest getText(const std::string& url, TextDone done, HttpReach reach = {}) override;
    HttpRequest getPicture(const std::string& url, PictureDone done, PictureLimits limits = {},
                           HttpReach reach = {}) override;

    const std::vector<Request>& requests() const { return requests_; }
    std::vector<std::string> urls() const;

    // Answers request `index` at once, on the calling thread, unless its owner cancelled it.
    // Returns whether the answer was delivered.
    bool respond(std::size_t index, const HttpReply& reply);
    bool respondText(std::size_t index, const std::string& body, long status = 200);
    bool fail(std::size_t index, const std::string& error = "unreachable");
    // Picture bytes go through the same checks and decoder as the real client's.
    bool respondPicture(std::size_t index, const std::string& bytes, long status = 200);

private:
    HttpRequest record(Request request);
    bool refused(const std::string& url, const HttpReach& reach, TextDone* text, PictureDone* picture,
                 HttpRequest& handle);

    std::shared_ptr<CompletionQueue> queue_;
    std::vector<Request> requests_;
};

}  // namespace plat
