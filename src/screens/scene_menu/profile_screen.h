#pragma once

#include "engine/widgets/text.h"
#include "ui/screens/screen_zoom.h"

namespace zuv {

class Node;

/// The screen of the menu's profile: the player's name at the service.
class ProfileScreen final : public PreGameUIScreen {
public:
    explicit ProfileScreen(Text& profile_text) : profileText(&profile_text) {}

    Ref<Text> profileText;

    void on_create() override;
};

void build_profile_screen(Node& scene);

} // namespace zuv
