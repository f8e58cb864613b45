#pragma once

#include <functional>

/// Two small pop-ups of the online side: the notice that the device has no connection, whose refresh closes it once
/// the connection is back, and the offer card over a dimmed screen (2 the desktop edition, 3 the competition's
/// title for deltas), which a tap beside it closes.
namespace zuv::POP_UP_generic {

enum class OfferCard { desktop_edition = 2, title_holder = 3 };

/// `retry` is the request that the notice was opened for, if any: the refresh tries it again once the connection is
/// back, and no other. `gave_up` runs, a frame later, when the notice goes without that retry.
void create_network_refesh_popup(std::function<void()> retry = {}, std::function<void()> gave_up = {});
/// The refresh button: closes the notice when the connection is back and tries its request again, and otherwise asks
/// again and stays.
void on_retry_pressed();
/// Whether the community service can be reached now.
bool CheckLocalConnection();

void pro_steam_goo_pop_up(int type);

} // namespace zuv::POP_UP_generic
