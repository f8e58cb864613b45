/*
 * Gives a test a running service with its database in a temporary folder, and an engine whose
 * client holds a token from that service.
 */
#pragma once

#include "engine/net/service_client.h"
#include "online/service/reply.h"
#include "protocol/requests.h"
#include "support/server_process.h"
#include "support/temporary_folder.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

namespace zuv {

/// A real service with its community levels, and this device logged in to it.
class LoggedInService : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(server.address.empty()) << server.program.errors();
        service_client().use_address(server.address);
        log_in();
    }

    void log_in() {
        std::string token;
        GameServiceManager::send_request(
            game.scene, protocol::request::device_authentication,
            {{"deviceId", std::string("section-fetch")}, {"deviceSecret", std::string(32, 'k')}},
            [&token](const Reply& reply) { token = reply.data.text("authToken").value_or(""); });
        // The token is written through a reference to a local, so the reply has to arrive during
        // these frames.
        game.frames(3);
        ASSERT_FALSE(token.empty());
        service_client().set_token(token);
    }

    // Declared first because the server's path comes from it. Members end in reverse order, so the
    // folder outlives the server.
    TemporaryFolder folder;
    Server_Process server{(folder / "community.sqlite").string()};
    TestEngine game;
};

} // namespace zuv
