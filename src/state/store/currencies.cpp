/*
 * Changes the player's three balances and tells the rest of the program about it through events.
 * Bits and deltas are stored as plain amounts, while the balance of likes is derived from the
 * total received and the number spent. Prices and exchanges go through the same functions as
 * gains, with a negated amount for deltas and a raised spent count for likes. The two exchange
 * functions take from one balance first and then pay out bits through `AddCoins`.
 */
#include "state/store/currencies.h"

#include "engine/scene/events.h"
#include "state/remote/remote_variables.h"
#include "state/state_events.h"
#include "state/store/changes.h"
#include "state/store/progress.h"
#include "state/store/statistics.h"

#include <spdlog/spdlog.h>

namespace zuv::SaveDataManager {

namespace {

void show_balance(Currency currency) {
    EventsManager::Raise(BalanceChangedEvent{currency});
}

/// The cloud save sends the balance of bits along with the general payload.
void offer_balance_to_cloud() {
    EventsManager::Raise(CloudPayloadChangedEvent{CloudPayload::general});
}

int negated(int amount) {
    // Negating in 64 bits matters for the lowest int: its opposite, 2147483648, does not fit an
    // int and has to be limited.
    return saturate(-std::int64_t{amount});
}

} // namespace

int GetCurrencyCollected() {
    return worldSaveData.currencyCollected;
}

void AddCoins(int coin) {
    // `earn_bits` also raises the lifetime total. `AddCoins` raises no `BalanceChangedEvent`, so
    // the exchange functions call `show_balance` after it.
    earn_bits(coin);
    EventsManager::Raise(BitsAddedEvent{coin});
    Save_offline_level_progress();
    offer_balance_to_cloud();
}

void earn_bits(int bits) {
    add_saturating(worldSaveData.currencyCollected, bits);
    update_total_coins_collected(bits);
}

void save_downloaded_bits_value(int bits) {
    // The downloaded value replaces the balance; it is not counted as collected and not offered
    // back to the cloud.
    worldSaveData.currencyCollected = bits;
    Save_offline_level_progress();
    show_balance(Currency::bits);
}

void add_deltas(int extra_deltas) {
    add_and_mark(DELTAS, extra_deltas);
    show_balance(Currency::deltas);
    spdlog::info("adding deltas");
    // Negative amounts come here when deltas are spent or exchanged, and they must not lower the
    // lifetime total.
    if (extra_deltas > 0) {
        calcualte_total_deltas(extra_deltas);
    }
}

void uncollected_deltas_announced() {
    set_and_mark(CURRENT_UNCOLLECTED_DELTAS, 0);
}

void Remove_Cost_Of_IAP(int cost, Currency current_currency) {
    switch (current_currency) {
    case Currency::bits:
        // The price bypasses `earn_bits`, so spending leaves the lifetime total of bits untouched.
        add_saturating(worldSaveData.currencyCollected, negated(cost));
        break;
    case Currency::likes:
        update_number_new_likes(cost);
        break;
    case Currency::deltas:
        add_deltas(negated(cost));
        break;
    }
    Save_offline_level_progress();
    spdlog::info("remove cost of IAP");
    offer_balance_to_cloud();
}

void derive_likes() {
    // With 120 likes in total and 50 spent, the balance is 70. The subtraction is done in 64 bits,
    // as the difference of two ints may not fit one.
    STATS_new_likes = saturate(std::int64_t{total_likes} - likes_at_last_collection);
    STATS_total_likes_from_uploads = total_likes;
}

void update_number_new_likes(int likes_to_deduct) {
    // Spending raises the spent count instead of lowering the total, so a later download of the
    // total does not bring spent likes back.
    add_saturating(likes_at_last_collection, likes_to_deduct);
    derive_likes();
    show_balance(Currency::likes);
}

void save_total_number_of_likes(int total_num_likes, int total_number_uploaded_levels) {
    set_and_mark(total_likes, total_num_likes);
    set_and_mark(STATS_total_uploaded_levels, total_number_uploaded_levels);
    derive_likes();
}

int check_if_new_likes_since_last_check() {
    const int change = saturate(std::int64_t{STATS_new_likes} - STATS_likes_at_last_check);
    // The mark moves in either direction, but a save follows only a rise: from 70 to 90 returns 20
    // and saves, then from 90 to 40 returns -50 without saving.
    STATS_likes_at_last_check = STATS_new_likes;
    if (change > 0) {
        SAVE_LOAD_BINARY::SAVE_GENERAL_DATA_BINARY();
    }
    return change;
}

void convert_likes_to_coins(int likes_to_exchange) {
    spdlog::info("likes to exchange = {}", likes_to_exchange);
    update_number_new_likes(likes_to_exchange);
    // The product is formed in 64 bits and then limited, so a large exchange cannot wrap around to
    // a negative number of bits.
    AddCoins(saturate(std::int64_t{likes_to_exchange} * RemoteVariables::CONVERT_MULTIPLIER_LIKES));
    show_balance(Currency::bits);
    update_num_likes_coverted(likes_to_exchange);
}

void convert_deltas_to_bits(int deltas_to_exchange) {
    add_deltas(negated(deltas_to_exchange));
    AddCoins(saturate(std::int64_t{deltas_to_exchange} * RemoteVariables::CONVERT_MULTIPLIER_DELTAS));
    show_balance(Currency::bits);
}

} // namespace zuv::SaveDataManager
