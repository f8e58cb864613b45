#pragma once

#include "engine/scene/singleton.h"
#include "engine/widgets/group.h"
#include "engine/widgets/text.h"

#include <array>

namespace zuv {

/// The main menu of the menu scene: the title wheel of eight wedges under the logo, and the sub-menu wheel of the
/// wedge that the player enters, one page at a time. The menu camera (`Menu_camera`) moves between the two; what
/// the pages hold is built by the page builders when a sub-menu opens.
class Main_menu final : public SceneSingleton<Main_menu> {
public:
    /// Where the menu starts: behind the intro, or back on the play pages after a level.
    enum class Start { intro, after_level };
    Main_menu(Node& canvas, Start start) : canvas_(&canvas), start_(start) {}

    void on_create() override;
    void on_frame() override;

    /// Builds the sub-menu of the open menu type, on its selected page.
    void setup_submenu();
    /// Builds the open page again, after a change of what it shows. Without an open sub-menu it does nothing.
    void refresh_page();

    Group& title_layer() const { return *title_layer_; }
    Group& sub_menu_layer() const { return *sub_menu_layer_; }

private:
    void build_title_wheel();
    void build_arrows();
    void build_sub_menu_frame();
    void press_wedge(int wedge);
    void show_selected_wedge();

    Ref<Node> canvas_;
    Start start_;
    Ref<Group> title_layer_;
    Ref<Node> wheel_;
    Ref<Text> wedge_title_;
    std::array<Ref<Node>, 8> plates_;
    std::array<Ref<Node>, 8> icons_;
    Ref<Group> sub_menu_layer_;
    Ref<Node> page_;
    Ref<Node> arrows_;
    float wheel_angle_ = 0;
    int shown_wedge_ = -1;
    int shown_page_ = -1;
};

} // namespace zuv
