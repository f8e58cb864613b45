#pragma once

#include "engine/math/vectors.h"

/// The shape of the screen and the cameras' angles that follow from it.
namespace zuv::UI_layout {

inline float aspect_ratio = 1;
/// Narrower than 0.55, wider than 0.65, and wider than high.
inline bool ASPECT_RATIO_VERTICAL = false;
inline bool ASCPECT_RATION_WIDE = false;
inline bool ASPECT_RATIO_LANDSCAPE = false;
/// The fields of view of the menu camera and of the game camera, in degrees.
inline float world_cam_angle = 83;
inline int game_world_cam_angle = 40;

/// The character spacing of nearly every text.
inline constexpr int main_font_kerning = -2;

/// Sets all of the above for a screen of that many pixels.
void measure_screen(IVec2 size);

} // namespace zuv::UI_layout
