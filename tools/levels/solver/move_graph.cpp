/*
 * Explores a course as a graph: stances are situations in which the player can tap, and flights
 * lead from one to the next after a tap or a wait. Flights are played in whole beats and
 * remembered, so asking again costs no play. A leap joins the flights that start with a tap at
 * each beat of a window, and holds only if they end up together. ticks_to_collect walks such
 * flights again to time the coins.
 */
#include "levels/solver/move_graph.h"

#include "core/level/disc_grid.h"
#include "core/rules/hash_mix.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zuv {
namespace {

using Move = MoveGraph::Move;

/// A player who has had no say for this long is taken to be bouncing for ever.
constexpr int longest_flight_beats = 1200 / beat_ticks;
/// How many waits the tries of a leap get to fall into step.
constexpr int most_joining_waits = 48;
constexpr float degrees_per_beat = GameStats::basePlayerSpeedDegreesPerSecond * GameStats::step_length * beat_ticks;
constexpr float degrees_per_zone = 45;
/// Boosts that began within this many seconds of each other count as the same.
constexpr float boost_grain = 0.3F;

Move then(Move first, Move second) {
    return {second.to, first.beats + second.beats, first.coins | second.coins};
}

float boost_left(const AttemptState& state) {
    // The added grain keeps an active boost above 0 to its end, so it rounds up to a different
    // number from no boost.
    return state.boost.is_active() ? GameStats::speedBoostTimePeriod + boost_grain - state.boost.currentTimer : 0.0F;
}

/// Near enough for the same later taps to serve. Only a boost keeps two tries of one leap apart for good.
bool are_in_step(const AttemptState& one, const AttemptState& other, int window) {
    const float apart = std::abs(one.disc.rotationValue - other.disc.rotationValue);
    return one.player.currentDirection == other.player.currentDirection &&
           one.player.activeAbility == other.player.activeAbility &&
           std::abs(one.player.height - other.player.height) < GlobalSettings::LAYER_THICKNESS / 2 &&
           std::abs(boost_left(one) - boost_left(other)) <= 2 * boost_grain &&
           std::min(apart, Utilities::full_turn - apart) <= degrees_per_beat * static_cast<float>(window + 1);
}

/// Numbers the ring, the direction and the stretch of that many degrees.
int stretch_of(const AttemptState& state, float degrees) {
    // The offset keeps rings down to -64 from giving a negative number. With stretches of 45
    // degrees, ring 3, a positive direction and a rotation of 100 give (2 * 67 + 1) * 8 + 2 =
    // 1082.
    constexpr int ring_offset = 64;
    const int ring = Utilities::ConvertHeightToLayer(state.player.height) + ring_offset;
    const int stretches = static_cast<int>(Utilities::full_turn / degrees);
    return (2 * ring + (state.player.currentDirection > 0 ? 1 : 0)) * stretches +
           static_cast<int>(state.disc.rotationValue / degrees);
}

} // namespace

MoveGraph::MoveGraph(const Course& course) : course_(&course) {
    for (int index = level_index::first_cell; index < level_index::editable_end; ++index) {
        if (course.has_coin(index)) {
            // A coin's index here is also its bit in a CoinSet and its slot in Pickups.
            coin_cells_.push_back(index);
        }
    }
}

int MoveGraph::stance_of(AttemptState state) {
    // Putting the coins back and clearing the tick lets situations that differ in these alone
    // share one stance. A flight from a stance thus starts with all coins in place, and its ticks
    // count from 0.
    for (const int cell : coin_cells_) {
        state.cells.restore(cell);
    }
    state.tick = 0;
    state.coinsCollected = 0;
    // The size before the push is the new stance's index, so stances_ and summaries_ must grow
    // together.
    const auto [found, is_new] = stance_numbers_.try_emplace(situation_hash(state), stances_.size());
    if (is_new) {
        std::uint64_t place = hash_mix(state.cells.hash(), stretch_of(state, degrees_per_beat));
        place = hash_mix(place, static_cast<int>(state.player.activeAbility));
        place = hash_mix(place, static_cast<int>(std::ceil(boost_left(state) / boost_grain)));
        stances_.push_back({state});
        summaries_.push_back({place_numbers_.try_emplace(place, place_numbers_.size()).first->second,
                              stretch_of(state, degrees_per_zone), state.counts.num_7fade});
    }
    return found->second;
}

MoveGraph::Flight MoveGraph::play(const AttemptState& from, bool tap) {
    Attempt attempt(*course_, from);
    Move move;
    Pickups pickups{};
    do {
        for (int tick = 0; tick < beat_ticks; ++tick) {
            const int coins_before = attempt.coins();
            // exchange clears the tap, so it acts on the first tick of the flight and not again.
            attempt.step(std::exchange(tap, false));
            for (int coin = 0; attempt.coins() > coins_before && coin < std::ssize(coin_cells_); ++coin) {
                if (pickups[coin] == 0 && attempt.state().cells.is_gone(coin_cells_[coin])) {
                    pickups[coin] = static_cast<std::int16_t>(attempt.tick());
                    move.coins |= CoinSet{1} << coin;
                }
            }
        }
        ++move.beats;
    } while (!attempt.is_over() && !attempt.accepts_tap() && move.beats < longest_flight_beats);

    steps_ += attempt.tick();
    if (attempt.accepts_tap()) {
        move.to = stance_of(attempt.state());
    }
    if (move.coins != 0) {
        pickups_.push_back(pickups);
    }
    // The index is meaningful only if the move has coins; otherwise it is -1 or points at another
    // flight's entry.
    return {move, static_cast<int>(pickups_.size()) - 1};
}

MoveGraph::Flight MoveGraph::flight(int stance, bool tap) {
    Stance& from = stances_[stance];
    std::optional<Flight>& known = from.flights[tap ? 1 : 0];
    if (!known) {
        // Playing may add stances while from and known are in use, so growing stances_ must leave
        // references to its elements valid.
        known = play(from.state, tap);
    }
    return *known;
}

Move MoveGraph::leap(int stance, int window) {
    if (summaries_[stance].window != window) {
        // The search may add summaries, so the entry is looked up again afterwards.
        const Move found = find_leap(stance, window);
        summaries_[stance].window = window;
        summaries_[stance].leap = found;
    }
    return summaries_[stance].leap;
}

Move MoveGraph::find_leap(int stance, int window) {
    std::vector<Move> tries;
    Move run_up{stance};
    for (int beat = 0; beat <= window; ++beat) {
        // A tap must be possible at each beat of the window, so a wait that takes more than one
        // beat rules the leap out.
        if (run_up.to == nowhere || run_up.beats != beat) {
            return {};
        }
        tries.push_back(then(run_up, flight(run_up.to, true).move));
        run_up = then(run_up, wait(run_up.to));
    }
    return join(std::move(tries), window);
}

/// Lets the tries that land early wait for the others, and sees whether they are then together.
Move MoveGraph::join(std::vector<Move> tries, int window) {
    const auto is_lost = [](const Move& move) { return move.to == nowhere; };
    for (int waits = 0; waits < most_joining_waits && std::ranges::none_of(tries, is_lost); ++waits) {
        // Tries landing at beats 10, 11 and 12 need three waits of one beat to meet at 12.
        const auto [earliest, latest] = std::ranges::minmax_element(tries, {}, &Move::beats);
        if (earliest->beats == latest->beats) {
            break;
        }
        *earliest = then(*earliest, wait(earliest->to));
    }

    const Move chosen = tries[tap_beat(window)];
    Move joined = chosen;
    for (const Move& other : tries) {
        // A coin counts if all tries pick it up, whichever beat the tap falls on.
        joined.coins &= other.coins;
        if (is_lost(chosen) || is_lost(other) || other.beats != chosen.beats ||
            !are_in_step(stances_[other.to].state, stances_[chosen.to].state, window)) {
            joined.to = nowhere;
        }
    }
    return joined;
}

int MoveGraph::ticks_to_collect(int stance, int window, CoinSet coins) {
    int beats = 0;
    int ticks = 0;
    // The coins must be ones that these flights collect, as the loop ends only when none are left.
    // Window 0 means waiting without a tap.
    for (int moves = 0; coins != 0; ++moves) {
        const Flight next = flight(stance, window > 0 && moves == tap_beat(window));
        for (int coin = 0; coin < std::ssize(coin_cells_); ++coin) {
            if (((coins & next.move.coins) >> coin & 1) != 0) {
                // A pickup at tick 7 of a flight that starts after 3 beats falls at 3 * beat_ticks
                // + 7.
                ticks = std::max(ticks, beats * beat_ticks + pickups_[next.pickups][coin]);
            }
        }
        coins &= ~next.move.coins;
        beats += next.move.beats;
        stance = next.move.to;
    }
    return ticks;
}

} // namespace zuv
