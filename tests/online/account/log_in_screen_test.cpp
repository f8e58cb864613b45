#include "online/account/log_in_screen.h"
#include "online/service/reply.h"
#include "online/wrapper/game_service.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

// The display name waits for the registration's answer, and only that one answer clears it: the screen listens from
// the request to its answer and no longer.
TEST(LogInScreen, ListensForOneRegistrationAnswer) {
    const TestEngine engine;
    LogInScreen::display_name = "Ann";
    GameServiceManager::onRegistrationResponse(true, "", ScriptData());
    EXPECT_EQ(LogInScreen::display_name, "Ann") << "no registration was asked for";

    LogInScreen::OnConfirmLoginPressed();
    GameServiceManager::onRegistrationResponse(false, R"({"error":"timeout"})",
                                               ScriptData::parse(R"({"error":"timeout"})"));
    EXPECT_EQ(LogInScreen::display_name, "Ann") << "an unanswered name stays for the retry";
    GameServiceManager::onRegistrationResponse(true, "", ScriptData());
    EXPECT_EQ(LogInScreen::display_name, "Ann") << "the refusal ended the listening";

    LogInScreen::OnRetryRequest();
    GameServiceManager::onRegistrationResponse(true, "", ScriptData());
    EXPECT_EQ(LogInScreen::display_name, "");
}

} // namespace
} // namespace zuv
