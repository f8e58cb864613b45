/*
 * Ties a coin's node to the attempt's events; the listeners are in place before the coin announces
 * itself.
 */
#include "core/disc/coin.h"

#include "core/events/events.h"
#include "engine/scene/node.h"

namespace zuv {

void Coin::on_create() {
    EventsManager::AddListener<ResetEvent>(*this, [this] { node().destroy(); });
    EventsManager::AddListener<OnCoinCollect>(*this, [this](const OnCoinCollect& collected) {
        // Coins hear of one another's collection too.
        if (collected.index == index_) {
            node().destroy();
        }
    });
    EventsManager::Raise(OnCoinSpawned{});
}

} // namespace zuv
