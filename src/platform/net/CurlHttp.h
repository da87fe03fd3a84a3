// The HTTP client on libcurl: transfers run on one worker thread, pictures decode on another, replies go to a queue.
#pragma once
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/app/CompletionQueue.h"
#include "platform/net/DecodeWorker.h"
#include "platform/net/Http.h"
#include "platform/net/PictureDecoder.h"

namespace plat {

class CurlHttp : public Http {
public:
    // Where replies go, asked on the main thread when a request is made; a reply whose
    // queue is gone by then is dropped.
    using QueueSource = std::function<std::shared_ptr<CompletionQueue>()>;
    // How the bytes of a picture become pixels: the checked decoder, or a stand-in (tests).
    using PictureDecode = std::function<PictureReply(std::string_view bytes, const PictureLimits& limits)>;

    explicit CurlHttp(QueueSource source, PictureDecode decode = PictureDecoder::decode);
    explicit CurlHttp(std::shared_ptr<CompletionQueue> queue, PictureDecode decode = PictureDecoder::decode);
    ~CurlHttp() override;  // cancels what is in flight and joins the workers

    HttpRequest getText(const std::string& url, TextDone done, HttpReach reach = {}) override;
    HttpRequest getPicture(const std::string& url, PictureDone done, PictureLimits limits = {},
                           HttpReach reach = {}) override;

    // Test seam: blocks until no transfer or decoding is in flight (its reply, if any, is
    // queued), or until `limitMs` passes. Returns whether it became idle.
    bool waitIdle(long limitMs = 30000);

    // One request and its transfer (defined with the worker).
    struct Job;
    struct Transfer;

private:
    HttpRequest submit(std::unique_ptr<Job> job);
    void work();
    void startTransfer(std::unique_ptr<Job> job);
    void finishTransfer(Transfer& transfer, int code);
    void dropCancelled();
    void retire(void* easy);
    void decodeAndDeliver(Job& job, std::string bytes, long status);
    void settled();

    QueueSource source_;
    PictureDecode decode_;
    void* multi_ = nullptr;
    std::mutex mutex_;
    std::condition_variable idle_;
    std::vector<std::unique_ptr<Job>> incoming_;
    std::vector<std::unique_ptr<Transfer>> transfers_;  // worker thread only
    int inFlight_ = 0;
    bool stopping_ = false;
    std::thread worker_;
    // Last, so it goes first (the transfer worker is joined by then) while what its jobs use stands.
    DecodeWorker decoder_;
};

}  // namespace plat
