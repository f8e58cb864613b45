#pragma once

#include "engine/math/vectors.h"
#include "engine/scene/node.h"
#include "ui/popups/stack.h"

namespace zuv {

class Button;

/// The panel templates, by their sizes in canvas units.
enum class PanelTemplate { notification, small, standard, medium, results, large, share, desktop_wide };
Vec2 panel_size(PanelTemplate panel);

/// A pop-up on screen: the back fade that covers what lies behind, and the panel on it.
struct PopUp {
    Node& back_fade;
    Node& panel;
    Scroll_pop_ups& animator;
};

struct PanelOptions {
    /// The height of the panel's centre.
    float y = 0;
    /// Opens as the first layer, as pop-ups over the menus do.
    bool as_layer_1 = false;
    /// Rebuilt in place: fully open from the first frame.
    bool refreshing = false;
};

/// Registers the type and makes its back fade and panel under `parent`, opening: the first steps of every pop-up.
/// The builder then fills the panel and leaves the close parameters.
PopUp open_panel(POP_UP_generic::POPUP_TYPE type, PanelTemplate panel, Node& parent, PanelOptions options = {});
/// The same, on the scene's pop-up canvas.
PopUp open_panel(POP_UP_generic::POPUP_TYPE type, PanelTemplate panel, PanelOptions options = {});

/// The overlay canvas of the pop-ups in the scene that is shown now; made when first asked for.
Node& pop_up_canvas();

/// A tap beside the panel closes the pop-up, unless it has already begun to close; a tap on the panel does not.
void close_on_back_fade(const PopUp& pop_up);
/// Makes a button act only once the panel that holds it is fully open, and at most once.
Button& once_open(Button& button, std::function<void()> action);

} // namespace zuv
