#pragma once

#include "core/status/open_menu.h"
#include "engine/math/colour.h"
#include "engine/scene/singleton.h"
#include "engine/widgets/group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/text.h"
#include "menu/wheel_turn.h"

#include <array>

namespace zuv {

/// A wide portrait screen has no room for the title's index dots between the wedge's name and the wheel.
bool title_index_bar_shown();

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
    /// `refreshing` keeps the place of the creators' list, which a fresh build starts at its top.
    void refresh_page(bool refreshing = false);
    /// After a purchase, a login or a result: builds paddle `index_to_refresh` again (0 the one shown). Only the
    /// shown paddle has a page; any other is built fresh when it is turned to.
    void refresh_this_paddle(int index_to_refresh, bool unlocking);
    /// The themed worlds have just been offered: their pages are built again with their prices.
    void destroy_theme_worlds();

    /// The desktop's action key: enters the wedge that the wheel has come to rest on. On a sub-menu, or while the
    /// wheel still turns after an arrow key, it does nothing.
    void enter_selected_wedge();

    Group& title_layer() const { return *title_layer_; }
    Group& sub_menu_layer() const { return *sub_menu_layer_; }

private:
    void build_title_wheel();
    void build_arrows();
    void build_sub_menu_frame();
    void build_neighbours(Create_Main_Menu::MenuType type, int selected);
    void slide_pages(Create_Main_Menu::MenuType type);
    void add_page_names(Node& page, Create_Main_Menu::MenuType type, int paddle);
    void press_wedge(int wedge);
    void show_selected_wedge();
    void leave_sub_menu(Create_Main_Menu::MenuType left);
    static bool arrows_shown();
    void place_logo();

    Ref<Node> canvas_;
    Start start_;
    Ref<Group> title_layer_;
    Ref<Node> wheel_;
    std::array<Ref<Node>, 8> plates_;
    std::array<Ref<Node>, 8> icons_;
    std::array<Ref<Image>, 8> title_dots_;
    Ref<Group> sub_menu_layer_;
    Ref<Rect> slide_;
    Ref<Node> page_;
    Ref<Node> chrome_;
    wheel_turn::Turn page_turn_;
    Ref<Node> arrows_;
    wheel_turn::Turn title_turn_;
    /// The title wheel's place: a sub-menu that opens while the wheel still turns leaves it to end its turn there.
    float title_target_ = 0;
    Ref<Rect> logo_place_;
    bool wheel_resting_ = false;
    int shown_wedge_ = -1;
    int shown_page_ = -1;
    Create_Main_Menu::MenuType shown_menu_ = Create_Main_Menu::MenuType::title;
};

} // namespace zuv
