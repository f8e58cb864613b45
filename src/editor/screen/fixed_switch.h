#pragma once

#include "engine/scene/singleton.h"

namespace zuv {

/// The switchboard of the editor's fixed panels: the back and top panels come with the editor, the palette on the
/// left and the menu on the right open by the player's choice. The menu's header and arrows follow the menu's own
/// rules, which already give the editor's page neither.
class UI_Fixed_Switch_on_off final : public SceneSingleton<UI_Fixed_Switch_on_off> {
public:
    struct Panels {
        Node* main = nullptr;
        Node* back = nullptr;
        Node* top = nullptr;
        Node* left = nullptr;
        Node* right = nullptr;
    };
    explicit UI_Fixed_Switch_on_off(Panels panels);

    /// Everything hidden.
    void on_create() override;

    void editor_UI_on();
    void editor_UI_off();
    /// The pencil button: the palette. Only outside a tutorial or at its stage 6, which it moves on.
    void editor_left_on_off();
    /// The options button: the menu. Only outside a tutorial or at its stage 11, which it moves on.
    void editor_right_on_off();
    void close_both_menus_for_tutorial();
    /// While a stroke is painted: the open panels hide, and show again after it.
    void temp_hide_panels();
    void temp_reveal_panels();

    bool editor_on() const;
    bool editor_left_panel_on = false;
    bool editor_right_panel_on = false;

private:
    Ref<Node> EDITOR_main;
    Ref<Node> EDITOR_back_panel;
    Ref<Node> EDITOR_top_panel;
    Ref<Node> EDITOR_left_panel;
    Ref<Node> EDITOR_right_panel;
};

} // namespace zuv
