#pragma once

#include "engine/scene/node.h"
#include "engine/widgets/text.h"
#include "state/store/currencies.h"

namespace zuv {

/// What one card of the exchange page has chosen: likes or deltas to turn into bits. The selection lives in the
/// store (`LIKES_TO_CONVERT`, `DELTAS_TO_CONVERT`) so that it outlasts the card, and never passes the balance.
class ExchangeSelection {
public:
    /// Likes or deltas; starts both selections at 0.
    explicit ExchangeSelection(Currency from);

    Currency from() const { return from_; }
    int selected() const;
    /// Bits per unit, as the remote settings say.
    int rate() const;

    /// One more, while the balance allows it. Likes are capped by the balance when the card was made or last
    /// exchanged, deltas by the balance of the moment.
    bool plus();
    bool minus();
    /// Exchanges the selection, or as much of it as is still held; then the selection is 0. False if nothing went.
    bool exchange();

private:
    int& selection() const;
    int cap() const;

    Currency from_;
    int num_likes_;
};

/// The exchange page's card for likes or deltas: the selection, its worth in bits, and minus, exchange and plus.
Node& exchange_object(Node& parent, Currency from);

} // namespace zuv
