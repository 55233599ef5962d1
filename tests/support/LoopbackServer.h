// LoopbackServer: an HTTP server on 127.0.0.1 for the tests, with well-behaved pages and the bad
// servers a download must survive: silent, trickling, stalling, endless, looping its redirects and
// redirecting to other schemes. A test may add pages of its own before it starts.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <thread>

namespace lanehop::test {

using namespace std::chrono_literals;

// A server on 127.0.0.1 with well-behaved and badly-behaved pages. Pages that hang wait only until
// the server stops, so a test ends at once.
class LoopbackServer {
public:
    static constexpr std::size_t kBigBody = 64 * 1024 * 1024;

    // more adds the pages of a test before the server starts.
    explicit LoopbackServer(const std::function<void(httplib::Server&, LoopbackServer&)>& more = {}) {
        if (more) more(server_, *this);
        server_.set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
            ++requests;
            return httplib::Server::HandlerResponse::Unhandled;
        });
        AddPages();
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~LoopbackServer() {
        stopping_ = true;
        server_.stop();
        thread_.join();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int port() const { return port_; }

    std::atomic<int> requests{0};
    std::atomic<int> loopHits{0};
    std::atomic<std::size_t> bigBytesSent{0};

    // Waits in short steps so that stopping the server is never held up; false once it is stopping.
    bool WaitUntilStopping(std::chrono::milliseconds most) {
        for (auto waited = 0ms; waited < most && !stopping_; waited += 10ms)
            std::this_thread::sleep_for(10ms);
        return !stopping_;
    }

private:
    void AddPages() {
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello, world", "text/plain");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such file", "text/plain");
        });
        server_.Get(R"(/bytes/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::string(std::stoul(req.matches[1]), 'b'), "application/octet-stream");
        });
        server_.Get("/hop",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        server_.Get("/loop", [this](const httplib::Request&, httplib::Response& res) {
            ++loopHits;
            res.set_redirect("/loop");
        });
        server_.Get("/to-ftp", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("ftp://127.0.0.1:" + std::to_string(port_) + "/file");
        });
        server_.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/passwd");
        });
        // No length given: only counting while receiving can stop it.
        server_.Get("/big", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream",
                                             [this](std::size_t, httplib::DataSink& sink) {
                                                 static const std::string chunk(16 * 1024, 'x');
                                                 if (bigBytesSent >= kBigBody) {
                                                     sink.done();
                                                     return true;
                                                 }
                                                 bigBytesSent += chunk.size();
                                                 return sink.write(chunk.data(), chunk.size());
                                             });
        });
        server_.Get("/silent", [this](const httplib::Request&, httplib::Response& res) {
            WaitUntilStopping(60s);
            res.set_content("too late", "text/plain");
        });
        server_.Get("/trickle", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [this](std::size_t, httplib::DataSink& sink) {
                return WaitUntilStopping(1s) && sink.write("x", 1);
            });
        });
        // Promises 1000 bytes, sends 10, then nothing.
        server_.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(1000, "text/plain",
                                     [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         if (offset == 0) return sink.write("0123456789", 10);
                                         WaitUntilStopping(60s);
                                         return false;
                                     });
        });
    }

    httplib::Server server_;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace lanehop::test
