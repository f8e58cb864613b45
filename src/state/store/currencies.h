#pragma once

namespace zuv {

enum class Currency { bits = 1, likes = 2, deltas = 3 };

/// The three balances. Nothing here asks whether the player can afford a price; sums stop at the limits of an int.
namespace SaveDataManager {

inline int DELTAS = 0;
/// Granted by the service and not yet announced.
inline int CURRENT_UNCOLLECTED_DELTAS = 0;

/// Likes on all the player's uploads, and how many of them are spent. The rest, `STATS_new_likes`, is the balance.
inline int total_likes = 0;
inline int likes_at_last_collection = 0;
inline int STATS_new_likes = 0;
inline int STATS_total_likes_from_uploads = 0;
inline int STATS_likes_at_last_check = 0;

/// The amounts chosen on the exchange page.
inline int LIKES_TO_CONVERT = 0;
inline int DELTAS_TO_CONVERT = 0;

/// The balance of bits.
int GetCurrencyCollected();
/// Adds bits with the counting sound, and saves them.
void AddCoins(int coin);
/// Adds bits in silence; the caller saves the progress.
void earn_bits(int bits);
void save_downloaded_bits_value(int bits);
void add_deltas(int extra_deltas);
/// The deltas that came while the player was away have been announced.
void uncollected_deltas_announced();
/// Pays a price.
void Remove_Cost_Of_IAP(int cost, Currency current_currency);

/// Works out `STATS_new_likes` and `STATS_total_likes_from_uploads` from the saved numbers.
void derive_likes();
void update_number_new_likes(int likes_to_deduct);
void save_total_number_of_likes(int total_num_likes, int total_number_uploaded_levels);
/// By how much the balance of likes has changed since the last call.
int check_if_new_likes_since_last_check();

void convert_likes_to_coins(int likes_to_exchange);
void convert_deltas_to_bits(int deltas_to_exchange);

} // namespace SaveDataManager
} // namespace zuv
