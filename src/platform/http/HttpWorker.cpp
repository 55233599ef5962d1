/*
 * Passes downloads between calling code and one thread that drives a curl multi handle. Callers
 * leave jobs and aborts in lists under `mutex_` and wake the thread. Each turn of Run drops
 * aborted transfers, fills free slots from the queue, lets curl work and moves results to
 * `finished_`, where TakeFinished picks them up. Only the worker thread touches `active_`, so
 * reading it needs no lock.
 */
#include "platform/http/HttpWorker.h"

#include <algorithm>
#include <utility>

#include "platform/http/CurlLibrary.h"
#include "platform/http/HttpTransfer.h"

namespace lanehop {

namespace {

// Longest wait of one poll when nothing happens; socket activity or Wake ends it sooner, so it
// does not delay new jobs or aborts.
constexpr int kIdleWaitMs = 1000;

}  // namespace

// A count below 1 is raised to 1, since with no slots a queued job would never start. The thread
// starts in the body, once every member is initialised.
HttpWorker::HttpWorker(int maxConcurrent)
    : maxConcurrent_(std::max(1, maxConcurrent)), curl_(CurlLibrary::Get()) {
    if (curl_) multi_ = curl_->multi_init();
    if (multi_) thread_ = std::thread([this] { Run(); });
}

HttpWorker::~HttpWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    Wake();
    // The join comes before the cleanup because Run still removes its transfers from the multi
    // handle on its way out.
    if (thread_.joinable()) thread_.join();
    if (multi_) curl_->multi_cleanup(multi_);
}

// Without the network library there is nothing to run a transfer on: it fails at once.
void HttpWorker::Submit(Job job) {
    {
        std::lock_guard lock(mutex_);
        if (!multi_) {
            HttpResult failed;
            failed.error = HttpError::Network;
            failed.message = curl_ ? "could not start the network" : CurlLibrary::failure();
            finished_.push_back({job.id, std::move(failed)});
            return;
        }
        queued_.push_back(std::move(job));
    }
    Wake();
}

void HttpWorker::Abort(std::uint64_t id) {
    {
        std::lock_guard lock(mutex_);
        std::erase_if(queued_, [id](const Job& job) { return job.id == id; });
        std::erase_if(finished_, [id](const Done& done) { return done.id == id; });
        // Noted even when the job was found in a list above: this thread cannot look into
        // `active_`, so the worker does it in DropAborted, where an id without a match has no
        // effect.
        aborted_.push_back(id);
    }
    Wake();
}

void HttpWorker::AbortAll() {
    {
        std::lock_guard lock(mutex_);
        // The flag covers running transfers only. A job submitted after this call stays queued and
        // starts normally, because DropAborted does not clear `queued_`.
        abortAll_ = true;
        queued_.clear();
        finished_.clear();
    }
    Wake();
}

std::vector<HttpWorker::Done> HttpWorker::TakeFinished() {
    std::lock_guard lock(mutex_);
    return std::exchange(finished_, {});
}

void HttpWorker::Wake() {
    // Curl allows this call from another thread. A wake-up sent while the worker is not polling
    // makes its next poll return at once, so none is lost.
    if (multi_) curl_->multi_wakeup(multi_);
}

void HttpWorker::Run() {
    if (!multi_) return;
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
        }
        // Aborts go first, so the slots they free can be filled by StartQueued in the same turn.
        DropAborted();
        StartQueued();
        int running = 0;
        curl_->multi_perform(multi_, &running);
        // A finished transfer frees a slot: start the next without waiting.
        if (CollectFinished() > 0) continue;
        curl_->multi_poll(multi_, nullptr, 0, kIdleWaitMs, nullptr);
    }
    // Each easy handle must leave the multi handle before its HttpTransfer is destroyed, as that
    // destructor cleans the handle up.
    for (const auto& transfer : active_) curl_->multi_remove_handle(multi_, transfer->easy());
    active_.clear();
}

void HttpWorker::StartQueued() {
    std::lock_guard lock(mutex_);
    while (!queued_.empty() && static_cast<int>(active_.size()) < maxConcurrent_) {
        Job job = std::move(queued_.front());
        queued_.pop_front();
        auto transfer = std::make_unique<HttpTransfer>(*curl_, job.id, job.url, job.limits);
        // A job that cannot start is answered right away with an error and takes no slot, so the
        // loop goes on to the next one.
        if (!transfer->easy() || curl_->multi_add_handle(multi_, transfer->easy()) != CURLM_OK) {
            finished_.push_back({job.id, transfer->Finish(CURLE_FAILED_INIT)});
            continue;
        }
        active_.push_back(std::move(transfer));
    }
}

void HttpWorker::DropAborted() {
    std::vector<std::uint64_t> aborted;
    {
        std::lock_guard lock(mutex_);
        aborted.swap(aborted_);
        if (std::exchange(abortAll_, false)) {
            for (const auto& transfer : active_) curl_->multi_remove_handle(multi_, transfer->easy());
            active_.clear();
        }
    }
    for (std::uint64_t id : aborted) {
        std::erase_if(active_, [&](const std::unique_ptr<HttpTransfer>& transfer) {
            if (transfer->id() != id) return false;
            curl_->multi_remove_handle(multi_, transfer->easy());
            return true;
        });
    }
}

int HttpWorker::CollectFinished() {
    int collected = 0;
    int left = 0;
    while (CURLMsg* message = curl_->multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto it = std::find_if(active_.begin(), active_.end(), [&](const auto& transfer) {
            return transfer->easy() == message->easy_handle;
        });
        if (it == active_.end()) continue;
        const CURLcode code = message->data.result;  // read before the handle is removed
        curl_->multi_remove_handle(multi_, (*it)->easy());
        Done done{(*it)->id(), (*it)->Finish(code)};
        active_.erase(it);
        // A count above zero makes Run take another turn without polling.
        ++collected;
        std::lock_guard lock(mutex_);
        finished_.push_back(std::move(done));
    }
    return collected;
}

}  // namespace lanehop
