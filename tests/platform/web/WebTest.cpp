/*
 * Sends real requests to small servers on the loopback address and compares what both sides
 * received. A request is started on the test's thread, and frames are then stepped until its
 * answer has come. Fetch does this for a single request, while the later tests send several at
 * once and collect the answers in callbacks. The fixture's server echoes what it gets except for
 * two special targets; tests that need other behaviour start a server of their own.
 */
#include "platform/web/Web.h"
#include "backends/curl/CurlWebClient.h"
#include "support/ChildProcess.h"
#include "support/LoopbackHttpServer.h"
#include "support/SceneTest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace Halvesk {
namespace {

using testing::ElementsAre;

class WebTest : public SceneTest {
protected:
    /// The answer to one request, once it has come.
    static WebResponse Fetch(WebRequest request) {
        const std::shared_ptr<WebTransfer> transfer = Web::Start(std::move(request));
        EXPECT_TRUE(StepFramesUntil([&] { return transfer->IsDone(); }));
        // A failed EXPECT does not end the test, so an empty response stands in here for an answer
        // that never came.
        return transfer->IsDone() ? transfer->Response() : WebResponse{};
    }

    LoopbackHttpServer server{[](const HttpExchange& exchange) {
        if (exchange.target == "/missing") {
            return HttpReply{.status = 404,
                             .reason = "Not Found",
                             .headers = {{"Date", "Tue, 29 Dec 2026 14:49:33 GMT"}},
                             .body = "no such page"};
        }
        if (exchange.target == "/silent") {
            return HttpReply{.isSilent = true};
        }
        return HttpReply{.headers = {{"X-Echo", exchange.method}}, .body = "got " + exchange.body};
    }};
};

TEST_F(WebTest, ARequestCarriesItsMethodHeadersInKeyOrderAndBodyByteForByte) {
    // The length is given because the body holds a zero byte, at which a plain C string would end
    // after 24 bytes. The 26 count ü and ß as two bytes each and ✓ as three.
    const std::string body = std::string("{\"name\":\"Grüße ✓\"}\r\n\0x", 26);
    const WebResponse posted =
        Fetch({.method = WebMethod::Post,
               .url = server.Url("/post"),
               .headers = {{"b-second", "2"}, {"Content-Type", "application/json"}, {"a-first", "1"}, {"empty", ""}},
               .body = body});
    const WebResponse put = Fetch({.method = WebMethod::Put, .url = server.Url("/put"), .body = "."});
    Fetch({.url = server.Url("/get?region=eu&id=a%3Ab")});

    const std::vector<HttpExchange> received = server.Received();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].body, body);
    EXPECT_EQ(received[0].Header("Content-Type"), "application/json");
    std::vector<std::string> callerHeaders;
    for (const std::string& name : received[0].HeaderNames()) {
        if (name != "Host" && name != "Accept" && name != "Content-Length") {
            callerHeaders.push_back(name);
        }
    }
    // Key order is byte order, in which capitals come before small letters: Content-Type precedes
    // a-first, and b-second moves from first to third. The header with an empty value must arrive
    // too, although libcurl drops one that is written as a name and a bare colon.
    EXPECT_THAT(callerHeaders, ElementsAre("Content-Type", "a-first", "b-second", "empty"));
    EXPECT_EQ(posted.body, "got " + body);
    EXPECT_FALSE(posted.IsError());
    EXPECT_EQ(posted.status, 200);

    // Without one from the caller, a body goes with no content type at all.
    EXPECT_EQ(received[1].method, "PUT");
    EXPECT_EQ(received[1].body, ".");
    EXPECT_THAT(received[1].HeaderNames(), ElementsAre("Host", "Accept", "Content-Length"));
    EXPECT_EQ(put.Header("x-echo"), "PUT");

    EXPECT_EQ(received[2].method, "GET");
    // The escaped colon must arrive as %3A, neither decoded nor escaped a second time.
    EXPECT_EQ(received[2].target, "/get?region=eu&id=a%3Ab");
    EXPECT_EQ(received[2].body, "");
}

TEST_F(WebTest, AnErrorStatusIsAnAnswerWithItsBodyAndHeadersAndOnlyNoAnswerIsANetworkError) {
    const WebResponse missing = Fetch({.url = server.Url("/missing")});
    EXPECT_EQ(missing.status, 404);
    EXPECT_THAT(missing.error, testing::HasSubstr("404"));
    EXPECT_FALSE(missing.isNetworkError);
    EXPECT_EQ(missing.body, "no such page");
    // The server wrote "Date"; looking a header up ignores case.
    EXPECT_EQ(missing.Header("DATE"), "Tue, 29 Dec 2026 14:49:33 GMT");
    EXPECT_EQ(missing.Header("date"), "Tue, 29 Dec 2026 14:49:33 GMT");
    EXPECT_EQ(missing.Header("no-such-header"), std::nullopt);

    std::string closedPort;
    {
        LoopbackHttpServer gone([](const HttpExchange&) { return HttpReply{}; });
        // Only the address leaves this block. The server is destroyed at its end, so the request
        // below meets a port where nobody listens any more.
        closedPort = gone.Url("/");
    }
    // Three ways to get no answer: nobody listening, a text that is no URL, and a scheme other
    // than HTTP. All must end with status 0 instead of throwing or hanging.
    for (const std::string& url : {closedPort, std::string("no address"), std::string("ftp://127.0.0.1/")}) {
        const WebResponse refused = Fetch({.url = url});
        EXPECT_TRUE(refused.isNetworkError) << url;
        EXPECT_TRUE(refused.IsError()) << url;
        EXPECT_EQ(refused.status, 0) << url;
    }
}

/// A port of the loopback address that was free a moment ago.
int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system pick a free port, which getsockname then writes into the address. The
    // probe is closed before returning, so that the caller's server can bind the port itself.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

// Makes a real connection and drops it without sending a byte, so true means that a server is
// already listening.
bool Accepts(int port) {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const bool isListening = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return isListening;
}

TEST_F(WebTest, AServerWhoseCertificateNobodyVouchesForIsRefused) {
    const std::string certificate = (dataFolder.Path() / "certificate.pem").string();
    const std::string key = (dataFolder.Path() / "key.pem").string();
    ASSERT_EQ(
        ChildProcess({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                      "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate},
                     {}, ChildProcess::Errors::WithOutput)
            .Finish(),
        0);
    const int port = FreePort();
    // Hides the fixture's server in this test. With -www it answers requests with a status page,
    // so a client that skipped the check would get a proper answer and fail the test.
    ChildProcess server({"openssl", "s_server", "-quiet", "-www", "-accept", fmt::format("127.0.0.1:{}", port), "-cert",
                         certificate, "-key", key},
                        {}, ChildProcess::Errors::WithOutput);
    // The process needs a moment to open its port; an earlier request would fail for want of a
    // listener and not for the certificate.
    ASSERT_TRUE(StepFramesUntil([&] { return Accepts(port); }));

    const WebResponse refused = Fetch({.url = fmt::format("https://127.0.0.1:{}/", port)});
    EXPECT_TRUE(refused.isNetworkError);
    EXPECT_THAT(refused.error, testing::HasSubstr("certificate"));
    server.Finish(SIGTERM);
}

TEST_F(WebTest, ARequestWithoutAnAnswerEndsAsANetworkFailureAfterTheTimeOut) {
    // Replaces the installed client before the request starts. The lower bound on the elapsed time
    // below tells a real wait from a failure at once.
    Web::Install(std::make_unique<CurlWebClient>(1));
    const auto start = std::chrono::steady_clock::now();
    const WebResponse silent = Fetch({.url = server.Url("/silent")});
    EXPECT_TRUE(silent.isNetworkError);
    EXPECT_THAT(silent.error, testing::HasSubstr("timed out"));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
}

TEST_F(WebTest, ManyRequestsAreUnderWayAtOnceAndEachEndsOnceOnTheMainThread) {
    // The server holds every answer back until all the requests have reached it.
    constexpr int Count = 4;
    std::atomic<int> arrived = 0;
    LoopbackHttpServer gathering([&](const HttpExchange& exchange) {
        ++arrived;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // If the client sent one request at a time, the first handler would wait here by itself
        // for five seconds and then answer "alone". The limit keeps such a failure from hanging
        // the test.
        while (arrived < Count && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return HttpReply{.body = exchange.target + (arrived == Count ? " together" : " alone")};
    });

    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> answers;
    for (int i = 0; i < Count; ++i) {
        Web::Send({.url = gathering.Url(fmt::format("/{}", i))}, [&](const WebResponse& response) {
            // Because the callbacks run on the test's own thread, they can append to the vector
            // without a lock.
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            answers.push_back(response.body);
        });
    }
    EXPECT_TRUE(StepFramesUntil([&] { return Web::OpenCount() == 0; }));
    // A few more frames give a callback that wrongly runs twice the chance to add a fifth answer.
    StepFrames(3);
    std::ranges::sort(answers);
    EXPECT_THAT(answers, ElementsAre("/0 together", "/1 together", "/2 together", "/3 together"));
}

TEST_F(WebTest, AnOwnersDeactivationOrDestructionDropsItsRequestsButNotTheUnownedOnes) {
    std::vector<std::string> called;
    SceneObject& deactivated = NewObject("Deactivated");
    SceneObject& destroyed = NewObject("Destroyed");
    SceneObject& staying = NewObject("Staying");
    Component& deactivatedOwner = deactivated.Add<Component>();
    Component& destroyedOwner = destroyed.Add<Component>();
    Component& stayingOwner = staying.Add<Component>();
    // The callbacks hold a reference to the vector, so it has to outlive the requests; waiting
    // below until none is open sees to that.
    const auto note = [&called](std::string who) {
        return [&called, who](const WebResponse&) { called.push_back(who); };
    };
    Web::Send(deactivatedOwner, {.url = server.Url("/a")}, note("deactivated"));
    Web::Send(destroyedOwner, {.url = server.Url("/b")}, note("destroyed"));
    Web::Send(stayingOwner, {.url = server.Url("/c")}, note("staying"));
    Web::Send({.url = server.Url("/d")}, note("unowned"));
    // An empty callback is allowed: the request still runs and counts as open until it ends.
    Web::Send({.url = server.Url("/e")}, {});
    // No frame is stepped between the sends and these two calls, so the owners go before the test
    // has waited for any answer.
    deactivated.SetActive(false);
    destroyed.Destroy();

    EXPECT_TRUE(StepFramesUntil([&] { return called.size() == 2 && Web::OpenCount() == 0; }));
    StepFrames(3);
    std::ranges::sort(called);
    EXPECT_THAT(called, ElementsAre("staying", "unowned"));
}

} // namespace
} // namespace Halvesk
