#include "journeys/journey.h"
#include "support/server_process.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>

namespace zuv {
namespace {

/// A loopback port that takes connections and answers none, to tell whether anything tried to reach it.
class Listener {
public:
    Listener() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        if (bind(socket_, reinterpret_cast<sockaddr*>(&address), size) == 0 && listen(socket_, 8) == 0 &&
            getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
            port_ = ntohs(address.sin_port);
        }
    }
    Listener(const Listener&) = delete;
    ~Listener() { close(socket_); }

    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }
    bool reached() const {
        pollfd waiting{socket_, POLLIN, 0};
        return poll(&waiting, 1, 0) > 0;
    }

private:
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    int port_ = 0;
};

const std::vector<std::string> intro = {"frames 20", "press accept", "frames 450"};

void pass_intro(Journey& journey) {
    for (const std::string& command : intro) {
        journey.run({command});
    }
}

// A player who never asks for online content makes no traffic at all. One who asks is logged in by device and
// registers a name; a second device is refused the same name in other letters, and a takeover of the account
// with an empty password, and the first device is not told to restart.
TEST(OnlineAccount, NoTrafficUntilAskedThenRegistrationWithADuplicateAndATakeoverRefused) {
    const TemporaryFolder folder;
    {
        const Listener quiet;
        {
            Journey player(folder.path() / "quiet", {"--server", quiet.address(), "--verbose"});
            pass_intro(player);
            player.run({"press play", "frames 120", "key escape", "frames 300"});
            EXPECT_EQ(player.ask("online state")["device"], false);
        }
        EXPECT_FALSE(quiet.reached());
    }

    Server_Process server((folder.path() / "service.sqlite").string());
    ASSERT_FALSE(server.address.empty()) << server.program.errors();
    const std::vector<std::string> options = {"--server", server.address, "--verbose"};
    std::optional<Journey> restarted;
    Journey second(folder.path() / "second", options);
    restarted.emplace(folder.path() / "first", options);
    Journey& first = *restarted;
    pass_intro(first);
    pass_intro(second);

    first.run({"online start", "frames 60"});
    nlohmann::json state = first.ask("online state");
    EXPECT_EQ(state["device"], true);
    EXPECT_EQ(state["first_connection"], 2) << "the first connection has completed";
    EXPECT_EQ(state["busy"], false);
    first.run({"online register Mira", "frames 30"});
    state = first.ask("online state");
    EXPECT_EQ(state["registration"], "ok");
    EXPECT_EQ(state["player"], true);
    EXPECT_EQ(state["name"], "Mira");
    EXPECT_EQ(state["account_file"], true);

    second.run({"online start", "frames 60", "online register mIRA", "frames 30"});
    state = second.ask("online state");
    EXPECT_THAT(state["registration"].get<std::string>(), testing::HasSubstr("taken"));
    EXPECT_EQ(state["player"], false);
    EXPECT_EQ(state["account_file"], false);

    second.run({"online login Mira", "frames 30"});
    state = second.ask("online state");
    EXPECT_THAT(state["login_refused"].get<std::string>(), testing::HasSubstr("UNRECOGNISED"));
    EXPECT_EQ(state["player"], false);
    EXPECT_TRUE(second.sees("wrong username or password"));

    first.run({"frames 400"});
    state = first.ask("online state");
    EXPECT_EQ(state["player"], true);
    EXPECT_EQ(state["logged_out_restart"], false);
    EXPECT_FALSE(first.sees("you logged in on another device"));
    EXPECT_THAT(first.log() + second.log(), testing::Not(testing::HasSubstr("Mira")));

    // After a restart the first device logs in as Mira by itself.
    restarted.emplace(folder.path() / "first", options);
    restarted->run({"frames 90"});
    state = restarted->ask("online state");
    EXPECT_EQ(state["player"], true);
    EXPECT_EQ(state["name"], "Mira");
    EXPECT_EQ(state["busy"], false);
}

} // namespace
} // namespace zuv
