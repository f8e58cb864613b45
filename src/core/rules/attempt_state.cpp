/*
 * Reduces a state to 64 bits by packing its fields into words and mixing these one by one into the
 * hash of the cells. Floats go in by their bits, so 0 and -0 give different words. Two different
 * situations can still share a hash.
 */
#include "core/rules/attempt_state.h"

#include "core/rules/hash_mix.h"

#include <bit>

namespace zuv {
namespace {

/// Lays small fields side by side in one word.
template <typename... Fields>
std::uint64_t pack(Fields... fields) {
    static_assert((sizeof(Fields) + ...) <= sizeof(std::uint64_t));
    std::uint64_t word = 0;
    const auto append = [&word]<typename Field>(Field field) {
        using Bits = std::conditional_t<sizeof(Field) == 1, std::uint8_t,
                                        std::conditional_t<sizeof(Field) == 2, std::uint16_t, std::uint32_t>>;
        // The first field ends up highest: the bytes 1 and 2 give 0x01, then 0x0102.
        word = word << (8 * sizeof(Field)) | std::bit_cast<Bits>(field);
    };
    (append(fields), ...);
    return word;
}

} // namespace

std::uint64_t situation_hash(const AttemptState& state) {
    // Naming every field makes a new one a compile error here.
    const auto& [height, velocity, direction, ability, taps_count, buffered_ticks] = state.player;
    const auto& [rotation, coin_rotation, last_turn] = state.disc;
    // The names bind by position, so they must follow the order of the members; swapping two of
    // the same type would still compile.
    const auto& [input_timer, default_platform, hover_platform, sticky_platform, glide_timer, was_glide, on_jump_cell,
                 may_jump] = state.handlers;
    const auto& [boost_time, boost_frames] = state.boost;

    std::uint64_t hash = state.cells.hash();
    for (const std::uint64_t word : {
             pack(height, velocity),
             pack(rotation, coin_rotation),
             pack(last_turn, direction, ability, taps_count, buffered_ticks),
             pack(input_timer, glide_timer, was_glide, on_jump_cell, may_jump),
             pack(default_platform, hover_platform, sticky_platform, state.outcome),
             pack(boost_time, boost_frames),
         }) {
        hash = hash_mix(hash, word);
    }
    return hash;
}

} // namespace zuv
