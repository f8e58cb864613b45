#pragma once

namespace zuv {

/// What a burst is, by the numbers that every call passes on.
enum class ParticleKind {
    death_spray = 1,
    /// One target met, and the first burst of the end of a level.
    firework = 2,
    firework_all_met = 3,
    glitch_bar = 4,
};

constexpr bool is_firework(ParticleKind kind) {
    return kind == ParticleKind::firework || kind == ParticleKind::firework_all_met;
}

namespace pool_tags {
inline constexpr const char* container = "particle_container";
inline constexpr const char* glitch_container = "particle_container_glitch";
inline constexpr const char* spark = "particle_generic";
} // namespace pool_tags

} // namespace zuv
