#pragma once

#include <string_view>

/// The icon that stands for each camera effect and each firework of the editor, by item: the offers that sell them
/// and the replay options show the same pictures as the lists that choose them.
namespace zuv::POP_UP_generic {

/// Items 0 to 13 of the camera effects, the replay's cameras and slow motion among them.
std::string_view camera_effect_picture(int item);
/// Items 0 to 8 of the fireworks.
std::string_view firework_picture(int item);

} // namespace zuv::POP_UP_generic
