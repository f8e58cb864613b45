#pragma once

#include "core/status/current_popup.h"
#include "editor/screen/change_toggle_selection.h"
#include "engine/math/colour.h"
#include "engine/scene/object.h"
#include "ui/popups/panels.h"

#include <functional>
#include <optional>
#include <string>

namespace zuv {
class Node;
class ScrollView;
class Text;
class Toggle;
} // namespace zuv

/// What the editor's option pop-ups share: the choices they write into the edited level, the selections they open
/// on, and the frame, captions and locked faces of their lists.
namespace zuv::POP_UP_generic {

/// Writes the theme into the edited level.
void select_background(int background_index);
void select_camera_effects(int index);
/// Shape effect `index`, 0 to 5, on (1) or off (0).
void select_music_shape_effects(int index, int state);

/// The selections that the pop-ups open on; a loaded level sets them from its own options.
void set_background_button_toggle(int index);
void set_cam_effects_toggle(int index);
void set_effects_toggle(int music_1, int music_2, int music_3, int fireworks_1, int fireworks_2, int fireworks_3);

/// A caption under a button's face, top-aligned; `index` is not read.
Text& create_button_text(int index, Node& parent, const std::string& text);

/// The frame of an option pop-up: the large panel, its title and its close button. `on_close` runs before the
/// close, to keep a list's scroll position.
PopUp open_option_panel(POPUP_TYPE type, const std::string& title, int pop_up_layer, bool refreshing,
                        std::function<void()> on_close = {});

/// The scrolling list of an option pop-up, three items to a row of 160 units, opened at `position` (0 = bottom).
ScrollView& add_option_list(Node& panel, int cells, float position);

/// The face of one item of a list: a rounded square in a cell of the grid, named for the tests and the drive.
Node& add_item_face(Node& grid, float size, Colour colour, const std::string& name);
/// A selection toggle on a face, with the ring that marks it while it is on. A toggle of a kind that is sold one item
/// at a time also carries the editor's selection reaction for `index`: once its item is bought it switches itself on,
/// applies the choice and flashes.
Toggle& make_selection_toggle(Node& face, float size, std::optional<change_toggle_selection::Selection> kind,
                              int index);
/// A padlock in the face's corner.
void add_padlock(Node& face, float size, Colour colour);
/// An empty cell of a grid: it only holds its place.
void add_empty_cell(Node& grid);
/// A heading over a row of three cells, in the middle one; wider than its cell. `lowered` moves it towards the row
/// below, which it heads.
Text& add_heading_cell(Node& grid, const std::string& text, float lowered = 0);

/// Registers what rebuilds the editor's pop-ups: the save list after a save, and each option pop-up after the
/// celebration of an item bought from it.
void fill_editor_pop_ups();

} // namespace zuv::POP_UP_generic
