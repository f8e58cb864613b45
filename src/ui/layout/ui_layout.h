#pragma once

#include "core/status/screen_shape.h"

/// Where things go on the overlay canvases, which are 640 x 1136 units with the origin in the centre and y up
///, and how large their type is. The screen's shape is measured in screen_shape.h.
namespace zuv::UI_layout {

/// A base size made a tenth larger, to the nearest whole unit, halves to the even one (16.5 is 16).
constexpr int enlarged(int base) {
    const float product = static_cast<float>(base) * 1.1F;
    const int below = static_cast<int>(product);
    const float rest = product - static_cast<float>(below);
    if (rest > 0.5F || (rest == 0.5F && below % 2 == 1)) {
        return below + 1;
    }
    return below;
}

// The title and footer lines of the panels.
inline constexpr int title_largeback_y = 440;
inline constexpr int button_largeback_footer_y = -360;
inline constexpr int button_superlargeback_footer_y = -450;
inline constexpr int title_medback_y = 240;
inline constexpr int button_medback_footer_y = -245;
inline constexpr int button_pause_footer_y = -275;
inline constexpr int title_smallback_y = 100;
inline constexpr int button_smallback_footer_y = -110;

// The menus' paddles, the pause pop-up and the results screen.
inline constexpr int pause_text_x = 245;
inline constexpr int win_title_lvname_y = 345;
inline constexpr int win_title_complete_y = 277;
inline constexpr int win_title_number_x = 235;
inline constexpr int win_title_number_y = 220;
inline constexpr int win_title_likes_y = 175;
inline constexpr int win_target_number_x = 245;
inline constexpr int win_perfect_text_y = -150;
inline constexpr int win_target_number_y = -190;
inline constexpr int win_complete_text_y = -230;
inline constexpr int upload_title_level_name_y = 135;
inline constexpr int upload_title_creator_name_y = 70;
inline constexpr int achievements_details_y = -120;
inline constexpr int button_exp_all_font_kerning = -2;

// Type sizes, in canvas units to the em.
inline constexpr int fontsize_very_large_canvas = 99;
inline constexpr int fontsize_largeR_canvas = enlarged(65);
inline constexpr int fontsize_large_canvas = enlarged(50);
inline constexpr int fontsize_medium_large_canvas = enlarged(34);
inline constexpr int fontsize_medium_plus_canvas = enlarged(30);
inline constexpr int fontsize_medium_canvas = enlarged(25);
inline constexpr int fontsize_small_medium_canvas = enlarged(20);
inline constexpr int details_world_font_size = enlarged(15);
inline constexpr int best_font_size = fontsize_medium_canvas;
inline constexpr int target_font_size = fontsize_medium_canvas;
inline constexpr int coins_shop_world_font_size = enlarged(25);
inline constexpr int coins_canvas_font_size = enlarged(25);
inline constexpr int unlock_world_word_font_size = enlarged(70);
inline constexpr int unlock_world_details_font_size = enlarged(50);
inline constexpr int button_generic_number_WORLD_font_size = enlarged(16);
inline constexpr int button_generic_name_world_font_size = enlarged(12);
inline constexpr int win_font_size = enlarged(28);
inline constexpr int button_exp_all_font_size = enlarged(10);
inline constexpr int upload_title_level_name_font_size = enlarged(50);
inline constexpr int upload_title_creator_name_font_size = enlarged(50);

/// The overlay canvases' size in units, and the ratio of width to height below which they follow the width.
inline constexpr float canvas_width = 640;
inline constexpr float canvas_height = 1136;
inline constexpr float canvas_match_width_below = 0.55F;

/// Where the editor's top buttons stand on a canvas of that height: 100 units below its top edge.
constexpr float editor_top_buttons_y(float canvas_height_units) {
    return canvas_height_units * 0.5F - 100;
}

} // namespace zuv::UI_layout
