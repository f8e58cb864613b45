/*
 * Joins the events of the game's state to the parts that react to them: sounds and colours, the
 * interface, and the online service. The state only sends an event, and the listeners added here
 * look up or call the part concerned, so the store needs no knowledge of screens or network. Some
 * events have listeners in more than one group, such as a loaded state or an applied cloud save,
 * and these do not depend on each other's order. connect_game_state must run before the first
 * load, or the texts, the intro request and the network prompt miss their event.
 */
#include "app/state_connections.h"

#include "app/scenes/start_up_intro.h"
#include "editor/panels/palette.h"
#include "effects/colours/colour_tables.h"
#include "engine/scene/events.h"
#include "engine/scene/world.h"
#include "engine/unconnected.h"
#include "music/menu/menu_sounds.h"
#include "online/actions/following.h"
#include "online/cloud/cloud_save.h"
#include "online/dispatcher/network_prompt.h"
#include "online/parsers/remote_settings.h"
#include "online/wrapper/game_service.h"
#include "popups/messages/notifications.h"
#include "state/state_events.h"
#include "state/store/account.h"
#include "state/store/settings.h"
#include "ui/popups/stack.h"
#include "ui/texts/text_data.h"
#include "ui/tutorials/tutorials.h"
#include "ui/widgets/coin_counter.h"
#include "ui/widgets/currency_badges.h"

#include <spdlog/spdlog.h>

namespace zuv {
namespace {

using EventsManager::AddListener;

// Every value but never_asked counts, so this tells that the player was once asked, not that there
// is a connection now.
bool uses_the_service() {
    return SaveDataManager::previously_connected_to_GS != FirstConnection::never_asked;
}

void connect_play(const Object& owner) {
    AddListener<MyLevelsColourChangedEvent>(owner, [] { Colours::update_my_level_colours(); });
    AddListener<BitsAddedEvent>(owner, [](const BitsAddedEvent& bits) {
        if (AUDIO_UI_play_controller* sounds = AUDIO_UI_play_controller::find()) {
            sounds->play_buy_money_sound(bits.amount);
        }
    });
}

/// The counter of that currency, where the scene has one, shows the balance again.
void show_balance(Currency currency) {
    // Only the counter of the changed currency is refreshed, and a scene without that counter
    // needs nothing, since the balance itself is kept elsewhere.
    switch (currency) {
    case Currency::bits:
        if (auto* bits = CoinCollectedUI::find()) {
            bits->refresh_coins();
        }
        break;
    case Currency::likes:
        if (auto* likes = Likes_UI::find()) {
            likes->refresh_new_likes();
        }
        break;
    case Currency::deltas:
        if (auto* deltas = ZUVS_UI::find()) {
            deltas->refresh_new_DELTAS();
        }
        break;
    }
}

void connect_interface(const Object& owner) {
    AddListener<GameStateLoadedEvent>(owner, [] {
        spdlog::info("set up languages");
        // The texts are set up in the saved language, which is known only once the state has
        // loaded.
        Text_Data::SET_UP_ALL_TEXT(SaveDataManager::SETTINGS_language);
        spdlog::info("start intro");
        // The intro plays over the first scene that opens; a later load, once it has started, changes nothing.
        request_start_up_intro();
    });
    AddListener<BalanceChangedEvent>(owner, [](const BalanceChangedEvent& changed) { show_balance(changed.currency); });
    AddListener<WorldCompletedEvent>(owner, [] {
        POP_UP_generic::notifications(Text_Data::NOTIFICATIONS_world_complete,
                                      Text_Data::NOTIFICATIONS_world_complete_double_points,
                                      POP_UP_generic::Message::world_complete);
    });
    AddListener<CreateTutorialStageDoneEvent>(owner, [](const CreateTutorialStageDoneEvent& done) {
        // A report counts only while the tutorial stands at that very stage. If stage 4 is
        // reported done when the index is already 5, it is dropped, so a late or repeated report
        // cannot bring back an earlier card.
        if (TUTORIALS::tutorial_create_index == done.stage) {
            TUTORIALS::TUTORIAL_CREATE(done.stage);
        }
    });
    AddListener<CloudSaveAppliedEvent>(owner, [] {
        // The old panel goes before the new one is made, so that the buttons are built afresh
        // after the save has been applied and do not stand twice.
        POP_UP_generic::destroy_pop_up(static_cast<int>(POP_UP_generic::PanelSlot::palette));
        POP_UP_generic::create_palette_buttons();
    });
}

void connect_service(const Object& owner) {
    AddListener<CloudPayloadChangedEvent>(owner, [](const CloudPayloadChangedEvent& changed) {
        if (uses_the_service()) {
            // Progress has an upload of its own; any other payload goes up with the general data.
            // A player who was never asked about the service uploads nothing.
            changed.payload == CloudPayload::progress ? CLOUD_SAVE::upload_offline_data_single()
                                                      : CLOUD_SAVE::upload_general_data_single();
        }
    });
    AddListener<CloudSaveAppliedEvent>(owner, [] { GameServiceManager::copy_following_data(); });
    AddListener<RemoteVariablesDueEvent>(owner, [] {
        // Only a login may ask, and a player who never went online sends nothing.
        if (uses_the_service() && GameServiceManager::DeviceAuthenticatedToOnlineServices) {
            GameServiceManager::GET_REMOTE_VARIABLES();
        }
    });
    // A reset state must not go on under the login of the old one.
    AddListener<GameStateResetEvent>(owner, [] { GameServiceManager::ResetAuthentication(); });
    // Once the store has loaded whether the player went online before.
    AddListener<GameStateLoadedEvent>(owner, [] { NetworkPrompt::start(); });
}

} // namespace

void connect_game_state() {
    // The world owns the listeners, not a scene, so they are not tied to the scene that happens to
    // be open.
    connect_play(world());
    connect_interface(world());
    connect_service(world());
}

} // namespace zuv
