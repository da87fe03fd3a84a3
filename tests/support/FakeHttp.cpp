/*
 * Stands in for the network by keeping requests in a list until a test answers them by index.
 * getText and getPicture first pass the address through refused, which posts a failure to a queue;
 * accepted requests go to record. The respond helpers build a reply and hand it to respond, which
 * calls the stored callback directly. The caller's handle and the list entry share one state,
 * through which a cancellation is seen.
 */
#include "support/FakeHttp.h"

#include "platform/app/App.h"

#include "platform/net/PictureDecoder.h"

namespace plat {

namespace {

// Posts a failure reply of type Reply to `done`, unless its owner cancels first.
template <typename Reply, typename Done>
void postFailure(CompletionQueue& queue, std::shared_ptr<HttpRequest::State> state, Done done, std::string error) {
    // Cancellation is checked when the queue runs the task, not when it is posted, so an owner can
    // still cancel in between.
    queue.post([state = std::move(state), done = std::move(done), error = std::move(error)] {
        if (state->cancelled) return;
        state->finished = true;
        Reply reply;
        reply.error = error;
        done(reply);
    });
}

}  // namespace

// On true the callback has been moved from or will never run, and the handle is set; on false both
// are untouched and the caller goes on to record.
bool FakeHttp::refused(const std::string& url, const HttpReach& reach, TextDone* text, PictureDone* picture,
                       HttpRequest& handle) {
    const std::string why = refusal(url, reach);
    if (why.empty()) return false;
    auto state = std::make_shared<HttpRequest::State>();
    handle = HttpRequest(state);
    std::shared_ptr<CompletionQueue> queue = queue_;
    if (!queue && App::current()) queue = App::current()->completions();
    if (!queue) {
        state->finished = true;  // nothing will ever come
        return true;
    }
    const std::string error = "address refused (" + why + ")";
    if (text)
        postFailure<HttpReply>(*queue, state, std::move(*text), error);
    else
        postFailure<PictureReply>(*queue, state, std::move(*picture), error);
    return true;
}

HttpRequest FakeHttp::record(Request request) {
    // Made before the request is moved into the list, so the handle and the entry point to the
    // same state.
    request.state = std::make_shared<HttpRequest::State>();
    HttpRequest handle(request.state);
    requests_.push_back(std::move(request));
    return handle;
}

HttpRequest FakeHttp::getText(const std::string& url, TextDone done, HttpReach reach) {
    HttpRequest handle;
    if (refused(url, reach, &done, nullptr, handle)) return handle;
    Request r;
    r.url = url;
    r.reach = std::move(reach);
    r.textDone = std::move(done);
    return record(std::move(r));
}

HttpRequest FakeHttp::getPicture(const std::string& url, PictureDone done, PictureLimits limits, HttpReach reach) {
    HttpRequest handle;
    if (refused(url, reach, nullptr, &done, handle)) return handle;
    Request r;
    r.url = url;
    r.reach = std::move(reach);
    r.picture = true;
    r.limits = limits;
    r.pictureDone = std::move(done);
    return record(std::move(r));
}

std::vector<std::string> FakeHttp::urls() const {
    std::vector<std::string> out;
    for (const auto& r : requests_) out.push_back(r.url);
    return out;
}

bool FakeHttp::respond(std::size_t index, const HttpReply& reply) {
    if (index >= requests_.size()) return false;
    Request& r = requests_[index];
    // A request is answered at most once; a second answer returns false and calls nothing.
    if (r.answered || r.state->cancelled) return false;
    r.answered = true;
    r.state->finished = true;
    if (r.picture) {
        PictureReply picture;
        picture.status = reply.status;
        if (reply.ok)
            picture = PictureDecoder::decode(reply.body, r.limits);
        else
            picture.error = reply.error;
        // Set again because the decoder's result replaced the whole reply, status included.
        picture.status = reply.status;
        // Growth would move the entries and leave r dangling, so the callback runs from a local
        // copy.
        auto done = r.pictureDone;  // the request list may grow during the call
        if (done) done(picture);
    } else {
        auto done = r.textDone;
        if (done) done(reply);
    }
    return true;
}

bool FakeHttp::respondText(std::size_t index, const std::string& body, long status) {
    HttpReply reply;
    reply.status = status;
    // A body of exactly the cap still passes; one byte more fails, and its size is reported even
    // when the status is bad too.
    reply.ok = status >= 200 && status < 300 && body.size() <= kMaxTextBytes;
    if (reply.ok)
        reply.body = body;
    else
        reply.error =
            body.size() > kMaxTextBytes ? "reply larger than the cap" : "HTTP status " + std::to_string(status);
    return respond(index, reply);
}

bool FakeHttp::fail(std::size_t index, const std::string& error) {
    HttpReply reply;
    reply.error = error;
    return respond(index, reply);
}

bool FakeHttp::respondPicture(std::size_t index, const std::string& bytes, long status) {
    HttpReply reply;
    reply.status = status;
    reply.ok = status >= 200 && status < 300;
    reply.body = bytes;
    return respond(index, reply);
}

}  // namespace plat
