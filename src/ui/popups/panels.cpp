#include "ui/popups/panels.h"

#include "core/status/open_menu.h"
#include "effects/colours/colours.h"
#include "engine/render/picture.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/group.h"
#include "engine/widgets/image.h"
#include "ui/layout/ui_layout.h"
#include "ui/popups/panel_animator.h"

namespace zuv {
namespace {

/// Over play and the menus, under the messages that cover everything.
constexpr int pop_up_sorting_order = 500;
constexpr float panel_corner_radius = 40;
constexpr Colour back_fade_colour{0, 0, 0, 0.6F};
constexpr std::string_view pop_up_canvas_name = "Pop-up canvas";

Node& make_pop_up_canvas(Node& scene) {
    Node& canvas = scene.add_child(std::string(pop_up_canvas_name));
    canvas
        .add<OverlayCanvas>(Vec2(UI_layout::canvas_width, UI_layout::canvas_height),
                            UI_layout::canvas_match_width_below)
        .sorting_order = pop_up_sorting_order;
    return canvas;
}

} // namespace

Vec2 panel_size(PanelTemplate panel) {
    switch (panel) {
    case PanelTemplate::notification:
        return {540, 380};
    case PanelTemplate::small:
        return {540, 540};
    case PanelTemplate::standard:
        return {540, 640};
    case PanelTemplate::medium:
        return {540, 780};
    case PanelTemplate::results:
        return {540, 900};
    case PanelTemplate::large:
    case PanelTemplate::share:
        return {588, 1050};
    case PanelTemplate::desktop_wide:
        return {1300, 1050};
    }
    return {540, 640};
}

namespace {

Node* newest_scene() {
    const auto scenes = world().scenes();
    // The always-loaded scene comes first and is never the one shown: a pop-up parked there would outlive the
    // screen that its buttons act on.
    return scenes.size() > 1 ? scenes.back().get() : nullptr;
}

Node& scene_pop_up_canvas(Node& scene) {
    Node* canvas = scene.find(pop_up_canvas_name);
    return canvas ? *canvas : make_pop_up_canvas(scene);
}

/// Holds, unseen and still, the pop-ups asked for before the first scene stands, and hands them to that scene's
/// canvas in the first frame that it exists.
class PopUpsAwaitingAScene final : public Component {
public:
    static constexpr std::string_view node_name = "Pop-ups awaiting a scene";

    void on_create() override {
        Node& room = make_pop_up_canvas(node());
        room.set_active(false);
        room_ = &room;
    }

    void on_frame() override {
        Node* scene = newest_scene();
        if (!scene) {
            return;
        }
        Node& canvas = scene_pop_up_canvas(*scene);
        if (room_) {
            for (Node* pop_up : room_->children()) {
                pop_up->set_parent(canvas);
            }
        }
        node().destroy();
    }

    Node& room() const { return *room_; }

private:
    Ref<Node> room_;
};

} // namespace

Node& pop_up_canvas() {
    if (Node* scene = newest_scene()) {
        return scene_pop_up_canvas(*scene);
    }
    Node& persistent = world().persistent();
    Node* holder = persistent.find(PopUpsAwaitingAScene::node_name);
    if (!holder) {
        holder = &persistent.add_child(std::string(PopUpsAwaitingAScene::node_name));
        holder->add<PopUpsAwaitingAScene>();
    }
    return holder->get<PopUpsAwaitingAScene>()->room();
}

PopUp open_panel(POP_UP_generic::POPUP_TYPE type, PanelTemplate panel, Node& parent, PanelOptions options) {
    POP_UP_generic::open_pop_up(type);

    Image& fade = add_image(parent, {}, back_fade_colour).stretched().named("back fade");
    fade.node().add<Group>();

    Image& face = add_image(fade.node(), shapes::rounded_box(panel_corner_radius), Colours::background)
                      .sized(panel_size(panel).x, panel_size(panel).y)
                      .at(0, options.y);
    auto& animator = face.node().add<Scroll_pop_ups>();
    if (type != POP_UP_generic::POPUP_TYPE::EMPTY) {
        POP_UP_generic::attach_panel(animator);
    }
    if (options.as_layer_1) {
        POP_UP_generic::first_pop_up_onscreen = 1;
    }
    animator.set_up_OPEN(POP_UP_generic::first_pop_up_onscreen, options.refreshing);
    return {fade.node(), face.node(), animator};
}

PopUp open_panel(POP_UP_generic::POPUP_TYPE type, PanelTemplate panel, PanelOptions options) {
    return open_panel(type, panel, pop_up_canvas(), options);
}

void close_on_back_fade(const PopUp& pop_up) {
    // A tap on the panel stops at the panel, so that only one beside it reaches the back fade.
    if (const Image* face = pop_up.panel.get<Image>()) {
        make_button(*face, "panel").plain();
    }
    Ref<Scroll_pop_ups> animator = &pop_up.animator;
    make_button(*pop_up.back_fade.get<Image>(), "beside").plain().does([animator] {
        // Once this panel is closing, the entry on top belongs to the pop-up beneath. A tap beside a panel that is
        // still opening does nothing, even for the messages that their callers may close at once.
        if (animator && animator->fully_open() && !animator->closing() &&
            POP_UP_generic::entry_at(0).panel == animator) {
            POP_UP_generic::close_pop_up();
        }
    });
}

Button& once_open(Button& button, std::function<void()> action) {
    Ref<Scroll_pop_ups> animator = button.node().get_above<Scroll_pop_ups>();
    return button.does([animator, action = std::move(action)] {
        if (animator && animator->fully_open() && !animator->closing() && Create_Main_Menu::play_button_active) {
            action();
        }
    });
}

} // namespace zuv
