#include "online/parsers/remote_settings.h"
#include "online/sections/logged_in_service.h"
#include "state/remote/remote_variables.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

using RemoteSettingsAnswer = LoggedInService;

// The service's settings replace the game's; a refused request changes none of them.
TEST_F(RemoteSettingsAnswer, TheServiceSettingsReplaceTheGamesAndARefusalChangesNothing) {
    RemoteVariables::SOLUTIONS_COST = 1;
    service_client().set_token("not-a-token");
    GameServiceManager::GET_REMOTE_VARIABLES();
    game.frames(3);
    EXPECT_EQ(RemoteVariables::SOLUTIONS_COST, 1);

    log_in();
    GameServiceManager::GET_REMOTE_VARIABLES();
    game.frames(3);
    EXPECT_EQ(RemoteVariables::SOLUTIONS_COST, 400);
}

} // namespace
} // namespace zuv
