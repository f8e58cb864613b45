#pragma once

#include "engine/net/service_client.h"
#include "online/service/reply.h"
#include "protocol/requests.h"
#include "state/start_up.h"
#include "state/store/account.h"
#include "support/log_capture.h"
#include "support/pop_up_stage.h"
#include "support/server_process.h"
#include "support/test_engine.h"
#include "ui/texts/text_data.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zuv {

/// The game's store, pop-ups and online client against a service of its own, with the whole log collected.
class AccountTest : public testing::Test, public TestEngine {
protected:
    AccountTest() {
        SaveDataManager::start_up();
        Text_Data::SET_UP_ALL_TEXT(1);
        fresh_pop_up_stack();
        service_client().use_address(server.address);
    }

    /// Runs frames until `done` or the answers must have come.
    void run_until(const bool& done) {
        for (int frame = 0; frame < 600 && !done; ++frame) {
            frames(1);
        }
    }

    /// A request as the game sends it, with the answer once it came.
    Reply request(std::string_view path, const Attributes& fields) {
        std::optional<Reply> answer;
        bool done = false;
        GameServiceManager::send_request(GameServiceManager::client_node(), path, fields, [&](const Reply& reply) {
            answer = reply;
            done = true;
        });
        run_until(done);
        return answer.value_or(Reply{});
    }

    /// A device of its own logs in and registers a player; what follows is that player's.
    void register_player(const std::string& device, const std::string& display_name, const std::string& user_name,
                         const std::string& password = "") {
        namespace request_key = protocol::request;
        const std::string secret = device + "-0123456789abcdef";
        const Reply device_login =
            request(request_key::device_authentication,
                    {{std::string(request_key::device_id), device}, {std::string(request_key::device_secret), secret}});
        ASSERT_TRUE(device_login.ok()) << device_login.errors_text;
        service_client().set_token(device_login.data.text(request_key::auth_token).value_or(""));
        const Reply registered =
            request(request_key::registration, {{std::string(request_key::display_name), display_name},
                                                {std::string(request_key::user_name), user_name},
                                                {std::string(request_key::password), password}});
        ASSERT_TRUE(registered.ok()) << registered.errors_text;
        service_client().set_token(registered.data.text(request_key::auth_token).value_or(""));
        // Logged in as the game would be, so that the online operations may start.
        GameServiceManager::DeviceAuthenticatedToOnlineServices = true;
    }

    /// A password log-in from another device, known to the service, as the wrapper sends it.
    Reply log_in(const std::string& user_name, const std::string& password) {
        namespace request_key = protocol::request;
        const Attributes device{{std::string(request_key::device_id), "login-device"},
                                {std::string(request_key::device_secret), "login-device-0123456789abcdef"}};
        EXPECT_TRUE(request(request_key::device_authentication, device).ok());
        Attributes fields{{std::string(request_key::user_name), user_name},
                          {std::string(request_key::password), password}};
        fields.insert(fields.end(), device.begin(), device.end());
        return request(request_key::authentication, fields);
    }

    const LogCapture log{spdlog::level::trace};
    const TemporaryFolder folder;
    const Server_Process server{(folder / "community.sqlite").string()};
};

} // namespace zuv
