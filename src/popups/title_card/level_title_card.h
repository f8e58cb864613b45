#pragma once

/// The card that names what is about to be played, over the zooming menu: a built-in level's number or the word for
/// a world's last level, a community level's name, a competition run's level with its creator, or the daily
/// challenge's description. No pop-up of the history: it cannot be tapped, and it fades out and goes by itself.
namespace zuv::POP_UP_generic {

void show_level_name();

} // namespace zuv::POP_UP_generic
