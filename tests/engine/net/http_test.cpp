/*
 * Tests the HTTP client against a small server that runs on its own thread within the test
 * process. A test sends requests through http(), each tied to an owner node, and then runs a
 * frame, in which the callbacks fill local variables. EchoServer returns what it was sent, so the
 * reply shows what went over the wire. The server is declared before the engine and therefore
 * outlives it.
 */
#include "support/test_engine.h"

#include <gmock/gmock.h>
#include <microhttpd.h>

#include <optional>

namespace zuv {
namespace {

using testing::HasSubstr;

/// Answers a GET with the path it asked for, a POST with the body it sent, /missing with 404, and /moved with a
/// redirection (307, which would send a body again) to /echo.
class EchoServer {
public:
    // Port 0 lets the system choose a free port, so runs side by side do not collide. The
    // completion callback is registered here to free the state that answer() allocates.
    EchoServer()
        : daemon_(MHD_start_daemon(MHD_USE_INTERNAL_POLLING_THREAD, 0, nullptr, nullptr, &answer, nullptr,
                                   MHD_OPTION_NOTIFY_COMPLETED, &forget, nullptr, MHD_OPTION_END)) {}
    EchoServer(const EchoServer&) = delete;
    ~EchoServer() { MHD_stop_daemon(daemon_); }

    std::string address(std::string_view path) const {
        // The port is known only to the running daemon, as none was named at the start.
        const auto port = MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT)->port;
        return fmt::format("http://127.0.0.1:{}{}", port, path);
    }

private:
    static MHD_Result answer(void*, MHD_Connection* connection, const char* path, const char* method, const char*,
                             const char* upload, std::size_t* upload_size, void** state) {
        // libmicrohttpd calls this several times for one request: first with the headers, then for
        // each piece of the body, and last with an upload size of zero. The string kept in state
        // gathers the body between the calls, and its being null marks the first one.
        if (*state == nullptr) {
            *state = new std::string;
            return MHD_YES;
        }
        auto& body = *static_cast<std::string*>(*state);
        if (*upload_size > 0) {
            // Setting the size to zero tells the library that the piece was consumed; otherwise it
            // would offer the same bytes again.
            body.append(upload, *upload_size);
            *upload_size = 0;
            return MHD_YES;
        }
        const std::string reply = std::string_view(method) == "GET" ? fmt::format("got {}", path) : body;
        // The reply is a local string that dies on return, hence the copy.
        MHD_Response* response =
            MHD_create_response_from_buffer(reply.size(), const_cast<char*>(reply.data()), MHD_RESPMEM_MUST_COPY);
        unsigned status = MHD_HTTP_OK;
        if (std::string_view(path) == "/missing") {
            status = MHD_HTTP_NOT_FOUND;
        } else if (std::string_view(path) == "/moved") {
            status = MHD_HTTP_TEMPORARY_REDIRECT;
            MHD_add_response_header(response, MHD_HTTP_HEADER_LOCATION, "/echo");
        }
        const MHD_Result queued = MHD_queue_response(connection, status, response);
        // Gives up this function's own reference; the queued response is kept by the library until
        // it is sent.
        MHD_destroy_response(response);
        return queued;
    }

    static void forget(void*, MHD_Connection*, void** state, MHD_RequestTerminationCode) {
        // Runs when a request ends, also when it breaks off early. The state may still be null
        // then, which delete allows.
        delete static_cast<std::string*>(*state);
    }

    MHD_Daemon* daemon_;
};

TEST(Http, AnswersComeAtTheNextHeadlessFrameToOwnersStillAlive) {
    const EchoServer server;
    TestEngine test;
    std::optional<HttpAnswer> text;
    std::optional<HttpAnswer> missing;
    bool late_answer_called = false;
    http().get(test.scene, server.address("/levels/7"), [&](const HttpAnswer& answer) { text = answer; });
    http().get(test.scene, server.address("/missing"), [&](const HttpAnswer& answer) { missing = answer; });
    Node& gone = test.scene.add_child();
    http().get(gone, server.address("/late"), [&](const HttpAnswer&) { late_answer_called = true; });
    // The owner goes while its request is under way, so its callback must be dropped.
    gone.destroy();
    EXPECT_TRUE(http().busy());

    // The frame has to deliver all the answers, because the callbacks write to locals that are
    // destroyed before the engine.
    test.frames();
    ASSERT_TRUE(text && missing);
    EXPECT_TRUE(text->ok());
    EXPECT_EQ(text->body, "got /levels/7");
    EXPECT_FALSE(missing->ok());
    EXPECT_EQ(missing->status, 404);
    EXPECT_FALSE(late_answer_called);
    EXPECT_FALSE(http().busy());
    // A 404 is not ok, but it does not make the web count as out of reach.
    EXPECT_TRUE(http().reachable());
}

TEST(Http, PostsAFormWithItsFile) {
    const EchoServer server;
    TestEngine test;
    std::string echoed;
    http().post_form(test.scene, server.address("/upload"), {{"title", "Rings \"and\" more"}},
                     {"file", "level.txt", "3,0,12"}, [&](const HttpAnswer& answer) { echoed = answer.body; });
    test.frames();
    // The server does not parse the form, so these are pieces of the raw multipart body. The
    // quotes inside the title must arrive unchanged.
    EXPECT_THAT(echoed, HasSubstr("name=\"title\""));
    EXPECT_THAT(echoed, HasSubstr("Rings \"and\" more"));
    EXPECT_THAT(echoed, HasSubstr("filename=\"level.txt\""));
    EXPECT_THAT(echoed, HasSubstr("3,0,12"));
}

TEST(Http, FollowsNoRedirectionToPlainTextAndSendsNoBodyAgain) {
    const EchoServer server;
    TestEngine test;
    std::optional<HttpAnswer> got;
    std::optional<HttpAnswer> posted;
    std::optional<HttpAnswer> form;
    http().get(test.scene, server.address("/moved"), [&](const HttpAnswer& answer) { got = answer; });
    HttpRequest request;
    request.address = server.address("/moved");
    request.body = "secret-body";
    http().send(test.scene, request, [&](const HttpAnswer& answer) { posted = answer; });
    http().post_form(test.scene, server.address("/moved"), {}, {"file", "level.txt", "3,0,12"},
                     [&](const HttpAnswer& answer) { form = answer; });
    test.frames();
    ASSERT_TRUE(got && posted && form);
    // The way on is plain http, which a redirection may not take.
    EXPECT_FALSE(got->ok());
    EXPECT_NE(got->error, "");
    // A 307 asks for the same body at the new place. The client stops instead and hands over the
    // redirection itself: the exchange worked, so error is empty, yet the status keeps it from
    // being ok.
    for (const HttpAnswer* answer : {&*posted, &*form}) {
        EXPECT_EQ(answer->status, 307);
        EXPECT_EQ(answer->error, "");
        EXPECT_FALSE(answer->ok());
    }
}

TEST(Http, ReachesOnlyWebServers) {
    TestEngine test;
    // Two schemes other than http, then a port on which normally nothing listens. Each must still
    // end in an answer, with an error and no body, rather than in silence.
    for (const char* address : {"file:///etc/hostname", "ftp://127.0.0.1/", "http://127.0.0.1:1/"}) {
        SCOPED_TRACE(address);
        std::optional<HttpAnswer> answer;
        http().get(test.scene, address, [&](const HttpAnswer& reply) { answer = reply; });
        test.frames();
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->ok());
        EXPECT_NE(answer->error, "");
        EXPECT_EQ(answer->body, "");
    }
    EXPECT_FALSE(http().reachable());
}

} // namespace
} // namespace zuv
