/*
 * Stands in for the network: requests that pass the link check are recorded in order, and the
 * caller answers them later by index. respondText, fail and respondPicture build a reply and hand
 * it to respond, which runs the callback right there in the call. A refused address is not
 * recorded and so takes no index; its failure is posted to a completion queue instead.
 */
#include "platform/net/FakeHttp.h"

#include "platform/app/App.h"

#include "platform/net/LinkValidator.h"
#include "platform/net/PictureDecoder.h"

namespace plat {

// Returns true when the address is refused, with handle set to a fresh request. The callback is
// moved from only in that case, so on false the caller still has it intact.
bool FakeHttp::refused(const std::string& url, TextDone* text, PictureDone* picture, HttpRequest& handle) {
    std::string why;
    if (LinkValidator::check(url, &why)) return false;
    auto state = std::make_shared<HttpRequest::State>();
    handle = HttpRequest(state);
    std::shared_ptr<CompletionQueue> queue = queue_;
    if (!queue && App::current()) queue = App::current()->completions();
    if (!queue) return true;
    const std::string error = "address refused (" + why + ")";
    if (text) {
        queue->post([state, done = std::move(*text), error] {
            if (state->cancelled) return;
            state->finished = true;
            HttpReply reply;
            reply.error = error;
            done(reply);
        });
    } else {
        queue->post([state, done = std::move(*picture), error] {
            if (state->cancelled) return;
            state->finished = true;
            PictureReply reply;
            reply.error = error;
            done(reply);
        });
    }
    return true;
}

HttpRequest FakeHttp::getText(const std::string& url, TextDone done) {
    HttpRequest handle;
    if (refused(url, &done, nullptr, handle)) return handle;
    Request r;
    r.url = url;
    r.state = std::make_shared<HttpRequest::State>();
    r.textDone = std::move(done);
    handle = HttpRequest(r.state);
    requests_.push_back(std::move(r));
    return handle;
}

HttpRequest FakeHttp::getPicture(const std::string& url, PictureDone done, PictureLimits limits) {
    HttpRequest handle;
    if (refused(url, nullptr, &done, handle)) return handle;
    Request r;
    r.url = url;
    r.picture = true;
    r.limits = limits;
    r.state = std::make_shared<HttpRequest::State>();
    r.pictureDone = std::move(done);
    handle = HttpRequest(r.state);
    requests_.push_back(std::move(r));
    return handle;
}

std::vector<std::string> FakeHttp::urls() const {
    std::vector<std::string> out;
    for (const auto& r : requests_) out.push_back(r.url);
    return out;
}

bool FakeHttp::respond(std::size_t index, HttpReply reply) {
    if (index >= requests_.size()) return false;
    Request& r = requests_[index];
    // A request is answered once at most; a second answer, or one after its handle was dropped,
    // returns false and calls nothing.
    if (r.answered || r.state->cancelled) return false;
    r.answered = true;
    r.state->finished = true;
    if (r.picture) {
        PictureReply picture;
        picture.status = reply.status;
        if (reply.ok) picture = PictureDecoder::decode(reply.body, r.limits);
        else picture.error = reply.error;
        // Set after the decode, whose result replaces the whole reply, status included.
        picture.status = reply.status;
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
    // A body of 16384 bytes with status 200 is passed on; with 16385 the reply fails and its body
    // stays empty.
    reply.ok = status >= 200 && status < 300 && body.size() <= kMaxTextBytes;
    if (reply.ok) reply.body = body;
    else reply.error = body.size() > kMaxTextBytes ? "reply larger than the cap" : "HTTP status " + std::to_string(status);
    return respond(index, std::move(reply));
}

bool FakeHttp::fail(std::size_t index, const std::string& error) {
    HttpReply reply;
    // ok stays false and status stays 0, as when no response arrived at all.
    reply.error = error;
    return respond(index, std::move(reply));
}

bool FakeHttp::respondPicture(std::size_t index, const std::string& bytes, long status) {
    HttpReply reply;
    reply.status = status;
    reply.ok = status >= 200 && status < 300;
    reply.body = bytes;
    return respond(index, std::move(reply));
}

}  // namespace plat
