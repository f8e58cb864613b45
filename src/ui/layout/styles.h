/*
 * Gives screens and pop-ups a shared set of text styles. The constants take their sizes from
 * UI_layout, where a tenth has already been added, and use the same kerning; they differ in
 * weight, colour, alignment and shrink_to. plain() covers the texts whose size, colour and
 * alignment the caller picks.
 */
#pragma once

#include "effects/colours/colours.h"
#include "engine/text/text_style.h"
#include "ui/layout/ui_layout.h"

/// The text styles of the pop-ups and screens: `add_text(panel, Text_Data::X, styles::title)`.
namespace zuv::styles {

// The size is 37: 34 made a tenth larger is 37.4, rounded to the nearest unit.
inline constexpr TextStyle title{.size = static_cast<float>(UI_layout::fontsize_medium_large_canvas),
                                 .colour = Colours::white,
                                 .weight = Weight::bold,
                                 .character_spacing = UI_layout::main_font_kerning,
                                 .shrink_to = 24};

/// The title of a pop-up with a large panel.
inline constexpr TextStyle large_title{.size = static_cast<float>(UI_layout::fontsize_large_canvas),
                                       .colour = Colours::white,
                                       .weight = Weight::bold,
                                       .character_spacing = UI_layout::main_font_kerning,
                                       .shrink_to = 24};

// The size is 28, as 25 becomes 27.5 and a half goes to the even unit; shrink_to lies ten units
// below it.
inline constexpr TextStyle details{.size = static_cast<float>(UI_layout::fontsize_medium_canvas),
                                   .colour = Colours::white,
                                   .weight = Weight::regular,
                                   .character_spacing = UI_layout::main_font_kerning,
                                   .shrink_to = 18};

// Besides the alignment, shrink_to differs from that of details: 16, not 18. Designated
// initializers must follow the order of TextStyle's members, so align has to stay between weight
// and character_spacing.
inline constexpr TextStyle details_left{.size = static_cast<float>(UI_layout::fontsize_medium_canvas),
                                        .colour = Colours::white,
                                        .weight = Weight::regular,
                                        .align = Align::left,
                                        .character_spacing = UI_layout::main_font_kerning,
                                        .shrink_to = 16};

/// Left-aligned from the top of its box.
inline constexpr TextStyle paragraph{.size = static_cast<float>(UI_layout::fontsize_medium_canvas),
                                     .colour = Colours::white,
                                     .weight = Weight::regular,
                                     .align = Align::left,
                                     .vertical_align = VerticalAlign::top,
                                     .character_spacing = UI_layout::main_font_kerning,
                                     .shrink_to = 16};

// The one constant here that sets no shrink_to, so TextStyle's default applies. Its size is 22,
// from 20.
inline constexpr TextStyle hint{.size = static_cast<float>(UI_layout::fontsize_small_medium_canvas),
                                .colour = Colours::light_01,
                                .weight = Weight::regular,
                                .character_spacing = UI_layout::main_font_kerning};

/// A regular text of the game's spacing, for the rows of times and counts that each screen places itself.
inline constexpr TextStyle plain(int size, Colour colour, Align align = Align::centre) {
    // The size is used as given, so pass a constant that is already enlarged. The cast is
    // required: braces do not accept a run-time int where a float is expected. Weight and
    // shrink_to keep TextStyle's defaults.
    return {.size = static_cast<float>(size),
            .colour = colour,
            .align = align,
            .character_spacing = UI_layout::main_font_kerning};
}

} // namespace zuv::styles
