// HttpWorker: one thread that runs every transfer of a client on one curl multi handle, at most
// `maxConcurrent` at a time, the rest queued in order. Submit, Abort and TakeFinished may be called
// from any one other thread; each wakes the worker at once, so an abort or the destructor never waits
// for a time-out. An aborted transfer is dropped without a result.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResult.h"

namespace lanehop {

class CurlLibrary;
class HttpTransfer;

class HttpWorker {
public:
    struct Job {
        std::uint64_t id = 0;
        std::string url;
        HttpLimits limits;
    };
    struct Done {
        std::uint64_t id = 0;
        HttpResult result;
    };

    explicit HttpWorker(int maxConcurrent);
    ~HttpWorker();  // aborts what runs and joins the thread
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    void Submit(Job job);
    void Abort(std::uint64_t id);
    void AbortAll();
    std::vector<Done> TakeFinished();

private:
    void Run();
    void StartQueued();
    void DropAborted();
    int CollectFinished();  // how many ended
    void Wake();

    const int maxConcurrent_;
    const CurlLibrary* curl_;  // nullptr: the library could not be loaded
    void* multi_ = nullptr;    // CURLM*

    std::mutex mutex_;  // guards the five below
    std::deque<Job> queued_;
    std::vector<std::uint64_t> aborted_;
    bool abortAll_ = false;
    std::vector<Done> finished_;
    bool stopping_ = false;

    std::vector<std::unique_ptr<HttpTransfer>> active_;  // worker thread only
    std::thread thread_;
};

}  // namespace lanehop
