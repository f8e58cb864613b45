#pragma once

#include "core/level/cell.h"
#include "engine/render/material.h"

#include <array>
#include <memory>

/// The theme in force: the materials that cells, coins and effects share, and the camera's finish.
namespace zuv::Colours {

/// The themes that are more than their colours.
inline constexpr int glowing_theme = 51;
inline constexpr int textured_theme = 56;
inline constexpr int pixelated_theme = 57;

/// The theme last chosen by `change_overlay_index`.
inline int back_num = 0;
inline int camera_overlay_index = 0;
inline bool post_processing_state = false;
/// From 1 to 4.
inline int post_processing_profile = 1;

/// The level's background as it is painted now. The dynamic theme changes it in play.
inline Colour BACKGROUND_COLOUR;

/// Chooses the camera's overlay and post-processing for a theme.
void change_overlay_index(int background_index);
bool check_if_blend_mode_active();

/// Recolours the shared materials and the figure, if there is one. An unknown theme is 0.
void update_special_platform_colours(int background_number);
/// Gives the cells their default colours and the profile its stored one, as a scene that draws with them begins.
void restore_default_colours();

/// What cells of a kind are drawn with now: `plain_material`, or its textured twin. `kind` is not NONE.
const std::shared_ptr<Material>& block_material(CELL_ID kind);
/// The kind's colour in the theme, without any texture.
const std::shared_ptr<Material>& plain_material(CELL_ID kind);
const std::shared_ptr<Material>& coin_burst_material();
/// For the celebration's circle: the theme's background, brightened.
std::shared_ptr<Material> celebration_circle_material(int theme);

} // namespace zuv::Colours
