/*
 * Fetches text and pictures over HTTP with a libcurl multi handle driven by one worker thread. A
 * request passes the address check in submit, waits in incoming_ under the mutex, and becomes a
 * Transfer that the work loop runs, finishes and retires. Replies are posted to the completion
 * queue picked when the request was made; pictures go through the decoder first. The threads share
 * the request state, whose cancelled flag is read at several stages, and inFlight_, which the
 * mutex guards and waitIdle watches.
 */
#include "platform/net/CurlHttp.h"

#include <SDL_image.h>
#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>

#include "platform/app/Trace.h"
#include "platform/net/LinkValidator.h"
#include "platform/net/PublicAddress.h"

namespace plat {

// Owned by one thread at a time: submit moves it into incoming_, then the worker moves it into a
// Transfer. Only its state is shared with the caller's handle.
struct CurlHttp::Job {
    std::string url;
    bool picture = false;
    PictureLimits limits;
    HttpReach reach;
    std::size_t cap = Http::kMaxTextBytes;
    std::shared_ptr<HttpRequest::State> state = std::make_shared<HttpRequest::State>();
    std::weak_ptr<CompletionQueue> queue;
    TextDone textDone;
    PictureDone pictureDone;
};

// libcurl holds raw pointers to this object and to errorText, so it must stay at one address until
// its easy handle is cleaned up. transfers_ stores it by unique_ptr, so growth of the vector does
// not move it.
struct CurlHttp::Transfer {
    CURL* easy = nullptr;
    std::unique_ptr<Job> job;
    std::string body;
    bool overCap = false;
    bool refusedHost = false;  // a connection went to an address outside the reach
    std::string refusedHop;    // the first refused one: the address being fetched, and where it led
    std::string refusedAddress;
    char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

void startLibraries() {
    static std::once_flag once;
    std::call_once(once, [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    });
}

// Moves the callback and reply into a closure and posts it; the callback does not run here, so
// worker threads can call this. If the queue is already gone or the callback is empty, the reply
// is dropped silently.
template <typename Reply, typename Done>
void deliver(const std::weak_ptr<CompletionQueue>& target, const std::shared_ptr<HttpRequest::State>& state, Done done,
             Reply reply) {
    auto queue = target.lock();
    if (!queue || !done) return;
    queue->post([state, done = std::move(done), reply = std::move(reply)] {
        // Checked when the closure runs, because the owner may cancel between posting and running.
        // finished is set before the callback, so pending() is already false inside it.
        if (state->cancelled || state->finished) return;
        state->finished = true;
        done(reply);
    });
}

void deliverFailure(CurlHttp::TextDone* text, CurlHttp::PictureDone* picture,
                    const std::weak_ptr<CompletionQueue>& queue, const std::shared_ptr<HttpRequest::State>& state,
                    const std::string& error) {
    if (text) {
        HttpReply reply;
        reply.error = error;
        deliver(queue, state, std::move(*text), std::move(reply));
    } else if (picture) {
        PictureReply reply;
        reply.error = error;
        deliver(queue, state, std::move(*picture), std::move(reply));
    }
}

// "1.2.3.4" or "::1"; empty for other families.
std::string numeric(const sockaddr* address) {
    char text[INET6_ADDRSTRLEN] = {};
    const void* bytes = nullptr;
    if (address->sa_family == AF_INET) bytes = &reinterpret_cast<const sockaddr_in*>(address)->sin_addr;
    if (address->sa_family == AF_INET6) bytes = &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    if (!bytes || !inet_ntop(address->sa_family, bytes, text, sizeof text)) return {};
    return text;
}

// Every connection of a transfer, the first and those of redirects, opens here: one to an
// address outside the request's reach is never made.
curl_socket_t openSocket(void* user, curlsocktype purpose, curl_sockaddr* address) {
    auto* transfer = static_cast<CurlHttp::Transfer*>(user);
    const HttpReach& reach = transfer->job->reach;
    if (purpose == CURLSOCKTYPE_IPCXN && reach.outside) {
        char* hop = nullptr;
        // During a redirect this is the URL of the current hop, so the host compared with
        // trustedHost is the one being connected to, not the one first asked for.
        curl_easy_getinfo(transfer->easy, CURLINFO_EFFECTIVE_URL, &hop);
        const std::string host = hop ? LinkValidator::host(hop) : std::string();
        if (!Http::connectionAllowed(reach, host, PublicAddress::check(&address->addr))) {
            if (!transfer->refusedHost) {
                transfer->refusedHop = hop ? hop : "";
                transfer->refusedAddress = numeric(&address->addr);
            }
            transfer->refusedHost = true;
            // Makes libcurl treat this address as failed. It may still succeed on another address
            // of the same host, which is why finishTransfer looks at refusedHost only along with
            // an error code.
            return CURL_SOCKET_BAD;
        }
    }
    return socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

}  // namespace

CurlHttp::CurlHttp(QueueSource source, PictureDecode decode) : source_(std::move(source)), decode_(std::move(decode)) {
    startLibraries();
    multi_ = curl_multi_init();
    worker_ = std::thread([this] { work(); });
}

CurlHttp::CurlHttp(std::shared_ptr<CompletionQueue> queue, PictureDecode decode)
    : CurlHttp(QueueSource([queue = std::move(queue)] { return queue; }), std::move(decode)) {}

// The worker must be joined before transfers_ and multi_ are touched, since it uses both without a
// lock. Each easy handle leaves the multi handle before it is cleaned up, and the multi handle
// goes last. Transfers still open get no reply.
CurlHttp::~CurlHttp() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    worker_.join();
    for (auto& t : transfers_) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
        curl_easy_cleanup(t->easy);
    }
    transfers_.clear();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

HttpRequest CurlHttp::getText(const std::string& url, TextDone done, HttpReach reach) {
    auto job = std::make_unique<Job>();
    job->url = url;
    job->reach = std::move(reach);
    job->textDone = std::move(done);
    return submit(std::move(job));
}

HttpRequest CurlHttp::getPicture(const std::string& url, PictureDone done, PictureLimits limits, HttpReach reach) {
    auto job = std::make_unique<Job>();
    job->url = url;
    job->reach = std::move(reach);
    job->picture = true;
    job->limits = limits;
    job->cap = limits.maxBytes;
    job->pictureDone = std::move(done);
    return submit(std::move(job));
}

HttpRequest CurlHttp::submit(std::unique_ptr<Job> job) {
    HttpRequest handle(job->state);
    auto queue = source_ ? source_() : nullptr;
    if (!queue) {
        trace("http: no main loop to answer a request; dropped");
        job->state->finished = true;  // nothing will ever come
        return handle;
    }
    job->queue = queue;
    std::string checked;
    // Catches bad addresses and numeric hosts out of reach; a host name passes here and is judged
    // in openSocket once it has resolved.
    const std::string why = refusal(job->url, job->reach, &checked);
    if (!why.empty()) {
        // No traffic: the failure is delivered like any other reply.
        deliverFailure(job->picture ? nullptr : &job->textDone, job->picture ? &job->pictureDone : nullptr, job->queue,
                       job->state, "address refused (" + why + ")");
        return handle;
    }
    job->url = checked;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        incoming_.push_back(std::move(job));
        ++inFlight_;
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    return handle;
}

bool CurlHttp::waitIdle(long limitMs) {
    std::unique_lock<std::mutex> lock(mutex_);
    return idle_.wait_for(lock, std::chrono::milliseconds(limitMs), [this] { return inFlight_ == 0; });
}

// Each round takes over new jobs, drops cancelled transfers, lets libcurl move data, then handles
// finished transfers. The mutex is not held during network work, so getText and getPicture do not
// wait for it.
void CurlHttp::work() {
    auto* multi = static_cast<CURLM*>(multi_);
    for (;;) {
        std::vector<std::unique_ptr<Job>> fresh;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_) break;
            fresh.swap(incoming_);
        }
        for (auto& job : fresh) startTransfer(std::move(job));
        dropCancelled();
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = std::find_if(transfers_.begin(), transfers_.end(),
                                   [&](const auto& t) { return t->easy == msg->easy_handle; });
            if (it == transfers_.end()) continue;
            finishTransfer(**it, msg->data.result);
            // Must follow finishTransfer, which still reads the easy handle and the job; msg is
            // invalid once the handle is removed.
            retire(msg->easy_handle);
        }
        // cancel() only sets a flag and wakes nobody, so the 100 ms limit bounds how long an idle
        // wait delays noticing it. submit and the destructor end the wait early.
        curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    }
}

void CurlHttp::startTransfer(std::unique_ptr<Job> job) {
    // Cancelled while waiting in incoming_: it never gets a Transfer, so retire will not run for
    // it and the count has to drop here.
    if (job->state->cancelled) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (--inFlight_ == 0) idle_.notify_all();
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->job = std::move(job);
    CURL* easy = curl_easy_init();
    if (!easy) {
        Job& j = *transfer->job;
        deliverFailure(j.picture ? nullptr : &j.textDone, j.picture ? &j.pictureDone : nullptr, j.queue, j.state,
                       "cannot start a transfer");
        std::lock_guard<std::mutex> lock(mutex_);
        if (--inFlight_ == 0) idle_.notify_all();
        return;
    }
    transfer->easy = easy;
    Transfer* t = transfer.get();
    auto write = +[](char* data, std::size_t size, std::size_t count, void* user) -> std::size_t {
        auto* target = static_cast<Transfer*>(user);
        const std::size_t n = size * count;
        if (target->job->state->cancelled) return 0;
        // Returning anything but n makes libcurl abort. With the 16384-byte text cap, 16000 bytes
        // held and 400 arriving give 16400, so overCap is set and nothing is appended; a body of
        // exactly 16384 passes.
        if (target->body.size() + n > target->job->cap) {
            target->overCap = true;
            return 0;
        }
        target->body.append(data, n);
        return n;
    };
    curl_easy_setopt(easy, CURLOPT_URL, t->job->url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(kMaxRedirects));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, kTotalTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A name lookup still running when its transfer ends (cancelled, timed out, or the client
    // going away at exit) is left to finish on its own: waiting for it would stall the worker,
    // or the exit, for as long as a resolver that never answers takes to give up.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");  // loopback never leaves the machine
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->job->cap));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorText);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &openSocket);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, t);
    transfers_.push_back(std::move(transfer));
    curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
}

void CurlHttp::finishTransfer(Transfer& transfer, int code) {
    Job& job = *transfer.job;
    if (job.state->cancelled) return;
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    std::string error;
    // The order picks the most telling cause: a refused address or an overflow also shows up as a
    // plain libcurl error, so both come before the general case. The HTTP status counts only when
    // the transfer itself succeeded.
    if (transfer.refusedHost && code != CURLE_OK) {
        error = "address refused (private or local host)";
        std::string line = "http: " + error + " at " + transfer.refusedHop + " [" + transfer.refusedAddress + "]";
        if (transfer.refusedHop != job.url) line += ", on the way from " + job.url;
        trace(line);
    } else if (transfer.overCap || code == CURLE_FILESIZE_EXCEEDED) {
        error = "reply larger than " + std::to_string(job.cap) + " bytes";
    } else if (code != CURLE_OK) {
        error = curl_easy_strerror(static_cast<CURLcode>(code));
        if (transfer.errorText[0]) error += std::string(": ") + transfer.errorText;
    } else if (status < 200 || status >= 300) {
        error = "HTTP status " + std::to_string(status);
    }
    if (job.picture) {
        if (error.empty()) {
            decodeAndDeliver(job, std::move(transfer.body), status);
            return;
        }
        PictureReply reply;
        reply.error = error;
        reply.status = status;
        deliver(job.queue, job.state, std::move(job.pictureDone), std::move(reply));
    } else {
        HttpReply reply;
        reply.ok = error.empty();
        reply.status = status;
        reply.error = error;
        if (reply.ok) reply.body = std::move(transfer.body);
        deliver(job.queue, job.state, std::move(job.textDone), std::move(reply));
    }
}

// The picture decodes on the decoder's thread, neither holding up the transfers nor the main
// loop; until its reply is queued it counts as in flight.
void CurlHttp::decodeAndDeliver(Job& job, std::string bytes, long status) {
    {
        // Counted before retire drops the transfer's own count. For a lone picture the count goes
        // from 1 to 2 and reaches 0 only after the transfer is retired and the decode is over, so
        // waitIdle sees no gap.
        std::lock_guard<std::mutex> lock(mutex_);
        ++inFlight_;
    }
    // What the decode needs is copied or moved into the closure, because the worker destroys the
    // Job soon after this returns.
    decoder_.post([this, queue = job.queue, state = job.state, done = std::move(job.pictureDone),
                   bytes = std::move(bytes), limits = job.limits, status]() mutable {
        if (!state->cancelled) {
            PictureReply reply = decode_(bytes, limits);
            reply.status = status;
            deliver(queue, state, std::move(done), std::move(reply));
        }
        // Runs for cancelled pictures too, and after deliver, so the reply is already posted when
        // the count reaches zero.
        settled();
    });
}

void CurlHttp::settled() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (--inFlight_ == 0) idle_.notify_all();
}

void CurlHttp::dropCancelled() {
    // Handles are collected first because retire erases from transfers_, which would break the
    // loop over it.
    std::vector<void*> gone;
    for (const auto& t : transfers_)
        if (t->job->state->cancelled) gone.push_back(t->easy);
    for (void* easy : gone) retire(easy);
}

// Ends a started transfer while the worker runs. The easy handle is cleaned up before the erase
// frees the Transfer it points into.
void CurlHttp::retire(void* easy) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy));
    curl_easy_cleanup(static_cast<CURL*>(easy));
    transfers_.erase(
        std::remove_if(transfers_.begin(), transfers_.end(), [&](const auto& t) { return t->easy == easy; }),
        transfers_.end());
    settled();
}

}  // namespace plat
