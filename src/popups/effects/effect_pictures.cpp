#include "popups/effects/effect_pictures.h"

#include <array>
#include <cstddef>

namespace zuv::POP_UP_generic {
namespace {

constexpr std::array<std::string_view, 14> camera_pictures{
    "videocam",            // still
    "swap_horiz",          // sway
    "sync",                // swing
    "music_note",          // dance
    "shuffle",             // frenzy
    "content_cut",         // cuts
    "trending_flat",       // glide
    "waves",               // drift
    "south",               // low angle
    "movie",               // cinema
    "my_location",         // follow
    "center_focus_strong", // close-up
    "swap_horiz",          // sway, as a replay camera
    "slow_motion_video",
};

constexpr std::array<std::string_view, 9> firework_pictures{
    "radio_button_checked", // pulse
    "blur_circular",        // ripple
    "grain",                // glitch
    "zoom_out_map",         // giant
    "palette",              // colourful
    "link",                 // chain
    "flare",                // sparks
    "whatshot",             // comet
    "star",                 // stars
};

template <std::size_t N>
std::string_view picture_at(const std::array<std::string_view, N>& pictures, int item) {
    return item >= 0 && static_cast<std::size_t>(item) < N ? pictures[static_cast<std::size_t>(item)] : pictures[0];
}

} // namespace

std::string_view camera_effect_picture(int item) {
    return picture_at(camera_pictures, item);
}

std::string_view firework_picture(int item) {
    return picture_at(firework_pictures, item);
}

} // namespace zuv::POP_UP_generic
