/*
 * Checks that the network notice and the offer card ignore input until they are fully open, and
 * what closes them afterwards. Both tests press or click at once and again after 20 frames,
 * reading current_popup for the result.
 */
#include "engine/net/service_client.h"
#include "popups/network/network_refresh.h"
#include "state/start_up.h"
#include "support/test_engine.h"
#include "ui/popups/panel_animator.h"
#include "ui/popups/stack.h"
#include "ui/popups/standard_rules.h"
#include "ui/texts/text_data.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

using namespace POP_UP_generic;

class NetworkPopUps : public testing::Test, public TestEngine {
protected:
    NetworkPopUps() {
        SaveDataManager::start_up();
        Text_Data::SET_UP_ALL_TEXT(1);
        reset_stack();
        fill_standard_close_rules();
    }
    ~NetworkPopUps() override {
        reset_stack();
        // The service client is shared, so an address set by a test must not reach the next one.
        service_client().use_address("");
    }
};

// Refresh closes the notice only once the service can be reached, and only a fully open one.
TEST_F(NetworkPopUps, RefreshClosesTheNoticeOnlyOnceTheConnectionIsBack) {
    service_client().use_address("http://far.example");
    // Makes sure the start is really offline; otherwise the first press would prove nothing.
    ASSERT_FALSE(CheckLocalConnection());
    create_network_refesh_popup();
    frames(20);
    ASSERT_TRUE(press("refresh"));
    frames(30);
    EXPECT_EQ(current_popup, POPUP_TYPE::REFRESH_NETWORK) << "still offline";
    service_client().use_embedded([] { return std::string("http://127.0.0.1:1"); });
    ASSERT_TRUE(press("refresh"));
    // The notice leaves the stack with the press itself; the frames below only let its transition
    // end.
    EXPECT_EQ(current_popup, POPUP_TYPE::EMPTY);
    frames(30);

    create_network_refesh_popup();
    // The press finds its button and succeeds, yet the notice stays.
    ASSERT_TRUE(press("refresh"));
    EXPECT_EQ(current_popup, POPUP_TYPE::REFRESH_NETWORK) << "not while it opens";
}

TEST_F(NetworkPopUps, TheOfferCardClosesOnATapBesideItOnceFullyShown) {
    pro_steam_goo_pop_up(static_cast<int>(OfferCard::desktop_edition));
    ASSERT_EQ(current_popup, POPUP_TYPE::OFFER_CARD);
    click({5, 5});
    EXPECT_EQ(current_popup, POPUP_TYPE::OFFER_CARD) << "not while it slides in";
    frames(20);
    click({640, 360});
    EXPECT_EQ(current_popup, POPUP_TYPE::OFFER_CARD) << "a tap on the card keeps it";
    click({5, 5});
    EXPECT_EQ(current_popup, POPUP_TYPE::EMPTY);
}

} // namespace
} // namespace zuv
