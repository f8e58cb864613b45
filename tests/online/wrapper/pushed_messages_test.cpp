/*
 * Runs the real service client against a scripted local service and records which pushed messages
 * reach a listener, and in what form.
 */
#include "../actions/scripted_service.h"
#include "engine/net/service_client.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zuv {
namespace {

class PushedMessages : public testing::Test, public TestEngine {
protected:
    // The client is shared by the process, so its token and address are cleared for later tests.
    ~PushedMessages() override {
        service_client().set_token("");
        service_client().use_address("");
    }
};

// Messages in any other form than the service's are passed over, and the well-formed ones still arrive, once each.
TEST_F(PushedMessages, MangledOnesArePassedOverAndTheRestArriveOnce) {
    ScriptedService service;
    // Message 4 has a list as its data and arrives with an empty record instead; only message 5
    // keeps its data.
    service.answer_everything_with({200, R"({"messages":[7,"text",{"number":"2"},{"kind":"lost number"},
        {"number":3,"kind":5},{"number":4,"kind":"UploadCompleteMessage","data":[1]},
        {"number":5,"kind":"UploadCompleteMessage","data":{"uploadId":"L5"}}]})"});
    service_client().use_address(service.address());
    service_client().set_token("token");
    std::vector<std::string> arrived;
    service_client().messages.connect(scene, [&](const std::string& kind, const nlohmann::json& data) {
        arrived.push_back(kind + " " + data.dump());
    });

    frames(60 * 12);

    EXPECT_EQ(arrived,
              (std::vector<std::string>{R"(UploadCompleteMessage {})", R"(UploadCompleteMessage {"uploadId":"L5"})"}));
    // The highest number delivered is remembered.
    EXPECT_EQ(service_client().last_message(), 5);
}

} // namespace
} // namespace zuv
