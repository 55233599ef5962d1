/*
 * Keeps the calling thread's side of each download: the callback and owner wait in `pending_`
 * under an id while an HttpWorker does the transfer. Get records that entry first, then either
 * submits a job or puts a refusal in `refused_`. Poll gathers both kinds of answer and passes them
 * to Deliver, which drops a result whose id has left `pending_`.
 */
#include "platform/http/HttpClient.h"

#include <cctype>
#include <string>
#include <utility>

namespace lanehop {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

HttpClient::HttpClient(int maxConcurrent) : maxConcurrent_(maxConcurrent) {}

HttpClient::~HttpClient() {
    if (current_ == this) current_ = nullptr;
    CancelAll();
    worker_.reset();
}

bool HttpClient::IsFetchable(std::string_view url) {
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

HttpRequestId HttpClient::Get(HttpRequest request, Callback done) {
    const HttpRequestId id{nextId_++};
    pending_.emplace(id.value, Pending{request.owner, std::move(done)});
    if (!IsFetchable(request.url)) {
        HttpResult refused;
        refused.error = HttpError::RefusedScheme;
        refused.message = "only http and https addresses are fetched: " + request.url.substr(0, 200);
        refused_.push_back({id.value, std::move(refused)});
        return id;
    }
    // The thread and curl (with its TLS library) start with the first download, not before: a game
    // that never fetches anything never pays for them.
    if (!worker_) worker_ = std::make_unique<HttpWorker>(maxConcurrent_);
    worker_->Submit({id.value, std::move(request.url), request.limits});
    return id;
}

void HttpClient::Cancel(HttpRequestId id) {
    if (pending_.erase(id.value) > 0 && worker_) worker_->Abort(id.value);
}

void HttpClient::CancelOwner(const void* owner) {
    std::erase_if(pending_, [&](const auto& entry) {
        if (entry.second.owner != owner) return false;
        if (worker_) worker_->Abort(entry.first);
        return true;
    });
}

void HttpClient::CancelAll() {
    pending_.clear();
    refused_.clear();
    if (worker_) worker_->AbortAll();
}

void HttpClient::Poll() {
    // The list is taken out before callbacks run, so a Get refused inside a callback is answered
    // at the next Poll and does not grow the list being walked.
    std::vector<HttpWorker::Done> ended = std::exchange(refused_, {});
    if (worker_) {
        for (auto& done : worker_->TakeFinished()) ended.push_back(std::move(done));
    }
    for (auto& done : ended) Deliver(done);
}

void HttpClient::Deliver(HttpWorker::Done& done) {
    // Looked up one at a time: a callback may cancel or start other requests.
    auto it = pending_.find(done.id);
    if (it == pending_.end()) return;
    // The callback is moved out and its entry erased before the call, because the callback may
    // change `pending_` and invalidate `it`.
    Callback callback = std::move(it->second.done);
    pending_.erase(it);
    if (callback) callback(done.result);
}

}  // namespace lanehop
