// The HTTP client against a loopback server: bodies, statuses and redirects; the byte cap counted
// while receiving; servers that never answer, trickle or stall ending within their limits; other
// schemes refused without a connection; cancelling and shutting down without waiting; answers
// only through the frame loop's pump, on the main thread.
#include "platform/http/HttpClient.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/GameLoop.h"
#include "platform/http/HttpSystem.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

namespace lanehop::test {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Uses the steady clock, so a change of the system time during a run can't bend the durations the
// tests check.
double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The result stays empty when no answer came before Fetch gave up, so tests assert that it is
// there before they read it.
struct Fetched {
    std::optional<HttpResult> result;
    double seconds = 0.0;
};

// Starts one request and polls until it is answered, as a frame loop would.
Fetched Fetch(HttpClient& client, HttpRequest request, std::chrono::seconds most = 30s) {
    Fetched fetched;
    const auto start = Clock::now();
    client.Get(std::move(request), [&](const HttpResult& result) { fetched.result = result; });
    // Ends on the answer or after `most`, so a client that stays silent fails the caller's
    // assertion instead of hanging the run. The callback runs inside Poll here, on the test's own
    // thread, so `fetched` needs no lock.
    while (!fetched.result && Clock::now() - start < most) {
        client.Poll();
        std::this_thread::sleep_for(2ms);
    }
    fetched.seconds = SecondsSince(start);
    return fetched;
}

// Short limits for servers on the same machine; what isn't set here keeps its default. A test that
// wants another limit to strike first raises totalTimeoutMs again, or 1.5 s would end the request
// before the limit under test.
HttpLimits Quick() {
    HttpLimits limits;
    limits.connectTimeoutMs = 1000;
    limits.totalTimeoutMs = 1500;
    return limits;
}

// Members are destroyed in reverse order, so the client ends its transfers while the server they
// talk to still exists.
class HttpClientTest : public ::testing::Test {
protected:
    LoopbackServer server;
    HttpClient client;
};

// One row of the outcome table: a path, a byte cap and what the request must end as.
struct OutcomeCase {
    const char* name;
    const char* path;
    std::size_t maxBytes;
    HttpError error;
    long status;
    // Null skips the check, while "" demands that the body be empty, as for a refused or oversized
    // answer.
    const char* body;
    // A path and not a full URL, because the server that supplies the rest exists only once the
    // fixture is built. Null skips the check.
    const char* finalPath;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OutcomeCase; without it a failing case would be printed as raw bytes.
void PrintTo(const OutcomeCase& c, std::ostream* out) {
    *out << c.name;
}

class HttpClientOutcomes : public HttpClientTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(HttpClientOutcomes, EndAsTheServerAnswers) {
    const OutcomeCase& c = GetParam();
    HttpLimits limits = Quick();
    limits.maxBytes = c.maxBytes;
    const Fetched fetched = Fetch(client, {server.Url(c.path), limits});
    ASSERT_TRUE(fetched.result);
    const HttpResult& result = *fetched.result;
    EXPECT_EQ(result.error, c.error) << HttpErrorName(result.error) << ": " << result.message;
    // The error code, ok() and the message must agree: a message is present exactly when there is
    // an error.
    EXPECT_EQ(result.ok(), c.error == HttpError::None);
    EXPECT_EQ(result.message.empty(), c.error == HttpError::None) << result.message;
    EXPECT_EQ(result.status, c.status);
    if (c.body) {
        EXPECT_EQ(result.body, c.body);
    }
    if (c.finalPath) {
        EXPECT_EQ(result.finalUrl, server.Url(c.finalPath));
    }
}

// Lives at namespace scope because its table row keeps only the pointer from c_str(), which must
// stay valid until the case has run.
const std::string kCapBody(1000, 'b');

// The two /bytes rows fix the edge of the cap: 1000 bytes under a cap of 1000 pass, 1001 fail with
// an empty body though the status is still 200. A refused redirect likewise keeps the 302 that
// asked for it. The lambda turns each row's name into the test's name, so names must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Http, HttpClientOutcomes,
    ::testing::Values(
        OutcomeCase{"Plain200", "/hello", 1024, HttpError::None, 200, "hello, world", "/hello"},
        OutcomeCase{"NotFoundIsAnError", "/missing", 1024, HttpError::HttpStatus, 404, "no such file",
                    "/missing"},
        OutcomeCase{"OneRedirectFollowed", "/hop", 1024, HttpError::None, 200, "hello, world", "/hello"},
        OutcomeCase{"BodyExactlyAtTheCap", "/bytes/1000", 1000, HttpError::None, 200, kCapBody.c_str(),
                    nullptr},
        OutcomeCase{"AnnouncedLengthOverTheCap", "/bytes/1001", 1000, HttpError::TooLarge, 200, "", nullptr},
        OutcomeCase{"RedirectToFtpRefused", "/to-ftp", 1024, HttpError::RedirectScheme, 302, "", nullptr},
        OutcomeCase{"RedirectToFileRefused", "/to-file", 1024, HttpError::RedirectScheme, 302, "", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, UpperCaseSchemeIsFetched) {
    // The URL is put together by hand to get the scheme in capitals; schemes are case-insensitive,
    // so the check that refuses other schemes must let this one through.
    const Fetched fetched =
        Fetch(client, {"HTTP://127.0.0.1:" + std::to_string(server.port()) + "/hello", Quick()});
    ASSERT_TRUE(fetched.result);
    EXPECT_TRUE(fetched.result->ok()) << fetched.result->message;
}

TEST_F(HttpClientTest, NobodyListeningIsAConnectFailure) {
    const Fetched fetched = Fetch(client, {"http://127.0.0.1:1/", Quick()});
    ASSERT_TRUE(fetched.result);
    EXPECT_EQ(fetched.result->error, HttpError::ConnectFailed) << fetched.result->message;
    // Without a connection there is no response, so the status stays 0 instead of holding some
    // HTTP code.
    EXPECT_EQ(fetched.result->status, 0);
}

TEST_F(HttpClientTest, RedirectLoopStopsAfterThree) {
    const Fetched fetched = Fetch(client, {server.Url("/loop"), Quick()});
    ASSERT_TRUE(fetched.result);
    EXPECT_EQ(fetched.result->error, HttpError::TooManyRedirects) << fetched.result->message;
    EXPECT_EQ(server.loopHits, 4);  // the first request and three redirects
}

TEST_F(HttpClientTest, BodyOverTheCapIsAbortedWhileReceiving) {
    // The total time is raised to 10 s so that the cap, and not the clock, is what ends this
    // transfer.
    HttpLimits limits = Quick();
    limits.totalTimeoutMs = 10000;
    limits.maxBytes = 256 * 1024;
    const Fetched fetched = Fetch(client, {server.Url("/big"), limits});
    ASSERT_TRUE(fetched.result);
    const HttpResult& result = *fetched.result;
    EXPECT_EQ(result.error, HttpError::TooLarge) << result.message;
    EXPECT_TRUE(result.body.empty());
    // The count runs past the cap of 262144 because the excess is only noticed once it has
    // arrived; with one more read of up to 65536 it may reach 327680. The body itself is dropped,
    // although bytes did come in.
    EXPECT_GT(result.bytesReceived, limits.maxBytes);
    EXPECT_LE(result.bytesReceived, limits.maxBytes + 64 * 1024);  // at most one more read
    // The server stopped when the client hung up, far from the end of its body (socket buffers aside).
    std::this_thread::sleep_for(200ms);
    EXPECT_LT(server.bigBytesSent.load(), LoopbackServer::kBigBody / 4);
    std::cout << "  big body: " << result.bytesReceived << " bytes received, " << server.bigBytesSent
              << " sent, ended after " << fetched.seconds << " s\n";
}

// Each row sets both limits but puts one far beyond the other, so the nearer one has to end the
// request.
struct SlowCase {
    const char* name;
    const char* path;
    long totalTimeoutMs;
    long lowSpeedSeconds;
    double mostSeconds;  // the limit that must end it, before the margin
};

void PrintTo(const SlowCase& c, std::ostream* out) {
    *out << c.name;
}

class HttpSlowServers : public HttpClientTest, public ::testing::WithParamInterface<SlowCase> {};

TEST_P(HttpSlowServers, EndWithinTheirLimit) {
    const SlowCase& c = GetParam();
    HttpLimits limits = Quick();
    limits.totalTimeoutMs = c.totalTimeoutMs;
    limits.lowSpeedBytesPerSecond = 100;
    limits.lowSpeedSeconds = c.lowSpeedSeconds;
    const Fetched fetched = Fetch(client, {server.Url(c.path), limits});
    ASSERT_TRUE(fetched.result);
    EXPECT_EQ(fetched.result->error, HttpError::Timeout) << fetched.result->message;
    // Both limits report Timeout, so only the duration tells them apart. The lower bound shows
    // that the client really waited and didn't fail at once; the upper one, 4 s for the low-speed
    // rows, lies far below their total of 20 s.
    EXPECT_GT(fetched.seconds, 0.5);
    EXPECT_LT(fetched.seconds, c.mostSeconds + 2.0);  // generous: the machine is shared
    std::cout << "  " << c.path << ": " << HttpErrorName(fetched.result->error) << " after "
              << fetched.seconds << " s (" << fetched.result->message << ")\n";
}

INSTANTIATE_TEST_SUITE_P(Http, HttpSlowServers,
                         ::testing::Values(SlowCase{"NeverAnswers", "/silent", 1500, 5, 1.5},
                                           SlowCase{"TricklesAByteASecond", "/trickle", 1500, 5, 1.5},
                                           SlowCase{"NeverEndsItsBody", "/stall", 1500, 5, 1.5},
                                           // The total time-out is far off: the low-speed limit ends it.
                                           SlowCase{"TrickleUnderTheLowSpeedLimit", "/trickle", 20000, 1,
                                                    2.0},
                                           SlowCase{"StallUnderTheLowSpeedLimit", "/stall", 20000, 1, 2.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, OtherSchemesAreRefusedWithoutAConnection) {
    // Near misses stand beside plainly foreign schemes: "httpx" begins with the right letters,
    // "http:/" lacks a slash, and the URL with a leading space would reach the live server if it
    // were trimmed.
    const std::vector<std::string> urls = {"file:///etc/passwd",
                                           "ftp://127.0.0.1:" + std::to_string(server.port()) + "/",
                                           "gopher://127.0.0.1/",
                                           "javascript:alert(1)",
                                           "",
                                           " " + server.Url("/hello"),
                                           "httpx://127.0.0.1/",
                                           "http:/127.0.0.1/"};
    for (const std::string& url : urls) {
        std::optional<HttpResult> answer;
        client.Get({url}, [&](const HttpResult& result) { answer = result; });
        client.Poll();  // the very next pump answers: nothing went to the network
        ASSERT_TRUE(answer) << url;
        EXPECT_EQ(answer->error, HttpError::RefusedScheme) << url;
        EXPECT_FALSE(answer->message.empty());
    }
    // Checked after the whole list, so a single URL that had slipped through to the server would
    // show here.
    EXPECT_EQ(server.requests, 0);
    EXPECT_FALSE(client.started()) << "no thread and no curl for what is refused anyway";
    // CancelAll must also work on a client that hasn't started anything, and must leave it able to
    // start later.
    client.CancelAll();
    client.Get({server.Url("/hello")}, [](const HttpResult&) {});
    // The first accepted request starts the client within Get itself, with no Poll in between.
    EXPECT_TRUE(client.started());
}

TEST_F(HttpClientTest, CancelReturnsAtOnceAndDeliversNothing) {
    HttpClient single(1);  // one transfer at a time: the next only runs once the cancelled one is gone
    HttpLimits limits = Quick();
    limits.totalTimeoutMs = 10000;
    bool cancelledDelivered = false;
    const HttpRequestId id =
        single.Get({server.Url("/silent"), limits}, [&](const HttpResult&) { cancelledDelivered = true; });
    while (server.requests == 0) std::this_thread::sleep_for(2ms);
    // The server has seen the request by now, so the cancel meets a running transfer and not one
    // still waiting in a queue.
    const auto start = Clock::now();
    single.Cancel(id);
    EXPECT_LT(SecondsSince(start), 0.5);
    const Fetched next = Fetch(single, {server.Url("/hello"), limits});
    ASSERT_TRUE(next.result);
    EXPECT_TRUE(next.result->ok()) << next.result->message;
    // With a single slot, a cancelled transfer that kept running would hold this request back
    // until its 10 s were up.
    EXPECT_LT(next.seconds, 3.0);  // well before the cancelled request's time-out
    std::cout << "  next request answered " << next.seconds << " s after the cancel\n";
    // Polls for another 100 ms or so, to give a wrongly kept answer the chance to show itself.
    for (int i = 0; i < 20; ++i) {
        single.Poll();
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_FALSE(cancelledDelivered);
    EXPECT_EQ(single.pendingCount(), 0u);
}

TEST_F(HttpClientTest, CancelOwnerDropsOnlyThatOwnersRequests) {
    // Only the addresses serve as owners. Both values are 0 on purpose: a comparison by value
    // would take the two owners for one.
    const int leaving = 0;
    const int staying = 0;
    int leavingAnswers = 0;
    int stayingAnswers = 0;
    for (int i = 0; i < 3; ++i) {
        client.Get({server.Url("/hello"), {}, &leaving}, [&](const HttpResult&) { ++leavingAnswers; });
        client.Get({server.Url("/hello"), {}, &staying}, [&](const HttpResult&) { ++stayingAnswers; });
    }
    // A refused request has its answer ready without any network, so this one shows that
    // CancelOwner also drops answers that merely wait for the next Poll.
    client.Get({"file:///etc/passwd", {}, &leaving}, [&](const HttpResult&) { ++leavingAnswers; });
    client.CancelOwner(&leaving);
    const auto start = Clock::now();
    while (stayingAnswers < 3 && SecondsSince(start) < 10.0) {
        client.Poll();
        std::this_thread::sleep_for(2ms);
    }
    // One more pump after the last expected answer, in case one for the cancelled owner was queued
    // behind it.
    client.Poll();
    EXPECT_EQ(stayingAnswers, 3);
    EXPECT_EQ(leavingAnswers, 0);
}

TEST_F(HttpClientTest, DestroyingTheClientDoesNotWaitForTimeouts) {
    // Both limits are set to 20 s, so neither can end the transfers in time to explain a quick
    // destructor.
    HttpLimits limits = Quick();
    limits.totalTimeoutMs = 20000;
    limits.lowSpeedSeconds = 20;
    // Held by pointer so that the destructor can be run and timed at a chosen moment. Its
    // callbacks must not run during it either.
    auto doomed = std::make_unique<HttpClient>();
    bool delivered = false;
    for (const char* path : {"/silent", "/trickle", "/stall"}) {
        doomed->Get({server.Url(path), limits}, [&](const HttpResult&) { delivered = true; });
    }
    while (server.requests < 2) std::this_thread::sleep_for(2ms);
    const auto start = Clock::now();
    doomed.reset();
    const double seconds = SecondsSince(start);
    EXPECT_LT(seconds, 3.0);
    EXPECT_FALSE(delivered);
    std::cout << "  client destroyed in " << seconds << " s with transfers running\n";
}

class HttpPump : public EngineFixture {};

TEST_F(HttpPump, AnswersArriveOnlyThroughTheFrameLoopOnItsThread) {
    LoopbackServer server;
    HttpClient client;
    HttpSystem pump(client);
    // From here on the client is polled by the frame loop alone; the test doesn't call Poll
    // itself, so an answer can only come out of Frames.
    GameLoop::AddSystem(&pump);
    std::vector<std::thread::id> answeredOn;
    client.Get({server.Url("/hello")}, [&](const HttpResult& first) {
        answeredOn.push_back(std::this_thread::get_id());
        EXPECT_TRUE(first.ok()) << first.message;
        // A callback may start the next request.
        client.Get({server.Url("/hop")},
                   [&](const HttpResult&) { answeredOn.push_back(std::this_thread::get_id()); });
    });
    const auto start = Clock::now();
    while (server.requests == 0 && SecondsSince(start) < 5.0) std::this_thread::sleep_for(2ms);
    std::this_thread::sleep_for(300ms);  // long done on the worker, yet nothing without a frame
    EXPECT_TRUE(answeredOn.empty());
    // Two answers are needed: the one for /hello and the one for /hop, which the first callback
    // requests while the pump is still delivering.
    while (answeredOn.size() < 2 && SecondsSince(start) < 10.0) {
        Frames(1);
        std::this_thread::sleep_for(2ms);
    }
    ASSERT_EQ(answeredOn.size(), 2u);
    for (const auto& id : answeredOn) EXPECT_EQ(id, std::this_thread::get_id());
    GameLoop::RemoveSystem(&pump);
}

}  // namespace
}  // namespace lanehop::test
