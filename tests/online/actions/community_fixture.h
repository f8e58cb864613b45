#pragma once

#include "engine/net/service_client.h"
#include "popups/purchases/purchase_execution.h"
#include "protocol/requests.h"
#include "scripted_service.h"
#include "state/remote/remote_variables.h"
#include "state/start_up.h"
#include "state/store/account.h"
#include "state/store/current_online_level.h"
#include "support/pop_up_stage.h"
#include "support/server_process.h"
#include "support/temporary_folder.h"
#include "support/test_engine.h"
#include "ui/texts/text_data.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <soci/soci.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace zuv {

/// The game's store and pop-up stack, fresh, and the online client pointed at `address` once the test names it.
class ActionsStage : public testing::Test, public TestEngine {
protected:
    ActionsStage() {
        SaveDataManager::start_up();
        Text_Data::SET_UP_ALL_TEXT(1);
        RemoteVariables::set_default_values();
        fresh_pop_up_stack();
        GameServiceManager::deviceLoggedIn = true;
        GameServiceManager::DeviceAuthenticatedToOnlineServices = true;
        GameServiceManager::playerLoggedIn = false;
        GameServiceManager::playerName.clear();
    }
    ~ActionsStage() override {
        clear_pop_ups();
        service_client().set_token("");
        service_client().use_address("");
        GameServiceManager::DeviceAuthenticatedToOnlineServices = false;
    }

    /// Runs the frames that bring the answers of what was sent, and what the answers open.
    void answers() { frames(2); }

    static bool shows(std::string_view text) {
        const auto texts = texts_on_screen();
        return std::ranges::find(texts, text) != texts.end();
    }
};

/// A real service on its own database, and this device logged in to it.
class CommunityActions : public ActionsStage {
protected:
    CommunityActions() {
        service_client().use_address(server.address);
        log_in_device("device-one");
    }

    /// Sends one request and runs the frame that brings its answer.
    ServiceAnswer ask(std::string_view path, const nlohmann::json& body) {
        std::optional<ServiceAnswer> answer;
        service_client().request(scene, std::string(path), body, [&](const ServiceAnswer& given) { answer = given; });
        frames();
        return answer.value_or(ServiceAnswer{});
    }

    void log_in_device(const std::string& device) {
        const auto answer = ask(protocol::request::device_authentication,
                                {{"deviceId", device}, {"deviceSecret", "0123456789abcdef0123456789abcdef"}});
        ASSERT_TRUE(answer.ok()) << server.program.errors() << answer.body.dump();
        service_client().set_token(answer.body["authToken"]);
        GameServiceManager::player_ID = answer.body["userId"];
    }

    /// Registers this device's account under `name`, which becomes the player's.
    void register_as(const std::string& name) {
        const auto answer =
            ask(protocol::request::registration, {{"displayName", name}, {"userName", name}, {"password", ""}});
        ASSERT_TRUE(answer.ok()) << answer.body.dump();
        service_client().set_token(answer.body["authToken"]);
        GameServiceManager::player_ID = answer.body["userId"];
        GameServiceManager::playerName = name;
        GameServiceManager::playerLoggedIn = true;
    }

    /// A number that the service's database holds; `{me}` stands for this player's row and `{level}` for the
    /// current level's.
    long long stored(const std::string& query) {
        soci::session sql("sqlite3", "db=" + database);
        const std::string me =
            fmt::format("(SELECT id FROM players WHERE public_id = '{}')", GameServiceManager::player_ID);
        const std::string level = fmt::format("(SELECT id FROM levels WHERE upload_id = '{}')",
                                              SaveDataManager::CURRENT_ONLINE_LEVEL_UPLOAD_ID);
        long long value = 0;
        soci::indicator found = soci::i_null;
        sql << fmt::format(fmt::runtime(query), fmt::arg("me", me), fmt::arg("level", level)), soci::into(value, found);
        return found == soci::i_ok ? value : -1;
    }

    /// Chooses a level of the house creator as the current level.
    void choose_level(int place = 0) {
        soci::session sql("sqlite3", "db=" + database);
        std::string id;
        std::string name;
        sql << "SELECT upload_id, level_name FROM levels ORDER BY id LIMIT 1 OFFSET :p", soci::use(place),
            soci::into(id), soci::into(name);
        SaveDataManager::CURRENT_ONLINE_LEVEL_UPLOAD_ID = id;
        SaveDataManager::CURRENT_ONLINE_LEVEL_NAME = name;
        SaveDataManager::CURRENT_ONLINE_LEVEL_PLAYER_NAME = "Zuv";
    }

    TemporaryFolder folder;
    std::string database = (folder / "community.sqlite").string();
    Server_Process server{database};
};

/// A stand-in service that answers what the test tells it to.
class ScriptedActions : public ActionsStage {
protected:
    ScriptedActions() { service_client().use_address(service.address()); }

    /// The codes of the events sent since the last look, in order.
    std::vector<std::string> codes_sent() {
        std::vector<std::string> codes;
        for (const auto& sent : service.sent()) {
            codes.push_back(sent.code);
        }
        service.forget_sent();
        return codes;
    }

    ScriptedService service;
};

} // namespace zuv
