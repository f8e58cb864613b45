#pragma once

#include <algorithm>
#include <cstdint>

namespace zuv {

/// Red, green, blue and alpha from 0 to 1. Alpha is not multiplied in.
struct Colour {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Colour with_alpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Colour operator*(Colour tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Colour&) const = default;
};

/// Red, green, blue and alpha from 0 to 255: the form of colour tables and pixels.
struct Colour32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Colour32 with_alpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr operator Colour() const { return {r / 255.0F, g / 255.0F, b / 255.0F, a / 255.0F}; }
    bool operator==(const Colour32&) const = default;
};

/// The opaque colour 0xRRGGBB.
constexpr Colour32 rgb(std::uint32_t hex) {
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex),
            255};
}

constexpr Colour32 to_bytes(Colour colour) {
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0F, 1.0F) * 255 + 0.5F); };
    return {byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a)};
}

/// The colour at `share` (held between 0 and 1) of the way from one to the other.
constexpr Colour mix(Colour from, Colour to, float share) {
    const float t = std::clamp(share, 0.0F, 1.0F);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

} // namespace zuv
