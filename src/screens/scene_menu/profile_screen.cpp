#include "screens/scene_menu/profile_screen.h"

#include "effects/colours/colours.h"
#include "engine/scene/node.h"
#include "screens/scene_menu/scene_page.h"
#include "state/store/account.h"
#include "ui/layout/styles.h"
#include "ui/texts/text_data.h"

namespace zuv {

using namespace scene_page;

void ProfileScreen::on_create() {
    PreGameUIScreen::on_create();
    if (!profileText) {
        return;
    }
    if (GameServiceManager::playerName.empty()) {
        // A player who never named an account would otherwise see an empty page.
        profileText->style = styles::details;
        profileText->coloured(Colours::light_01).set_text(Text_Data::SETUP_please_create_account);
        return;
    }
    profileText->set_text(GameServiceManager::playerName);
}

void build_profile_screen(Node& scene) {
    Rect& page = add_page(scene, Text_Data::MENU_setup_title_[4]);
    add_emblem(page.node(), "person", Colours::UI_explore);
    // The player's own name, drawn as it stands.
    Text& name = add_text(page.node(), "", styles::title).sized(520, 80).at(0, -150).named("profile name");
    page.node().add<ProfileScreen>(name);
}

} // namespace zuv
