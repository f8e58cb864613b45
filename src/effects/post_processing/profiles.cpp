#include "effects/post_processing/profiles.h"

#include <string>

namespace zuv {
namespace {

// The bloom works on a picture a quarter of the size each way: the glow is wide and soft, and costs little.
constexpr int glow_reduction = 4;

/// What is brighter than the threshold, gathered from four samples that together cover the reduced pixel.
constexpr const char* bright_parts = R"(
    vec3 shade(vec2 uv) {
        vec2 texel = 1.0 / source_size;
        vec3 sum = vec3(0.0);
        for (int i = 0; i < 4; ++i) {
            vec2 corner = vec2(float(i & 1), float(i >> 1)) * 2.0 - 1.0;
            sum += texture(source, uv + corner * texel).rgb;
        }
        vec3 colour = sum / 4.0;
        float brightest = max(colour.r, max(colour.g, colour.b));
        return colour * smoothstep(0.45, 0.9, brightest);
    })";

/// Nine taps of a Gaussian, read in pairs between texels.
std::string blur(const char* direction) {
    return std::string(R"(
    vec3 shade(vec2 uv) {
        vec2 offset = )") +
           direction + R"( / source_size;
        vec3 sum = texture(source, uv).rgb * 0.2270270;
        sum += (texture(source, uv + offset * 1.3846154).rgb + texture(source, uv - offset * 1.3846154).rgb) * 0.3162162;
        sum += (texture(source, uv + offset * 3.2307692).rgb + texture(source, uv - offset * 3.2307692).rgb) * 0.0702703;
        return sum;
    })";
}

constexpr const char* glow_over_scene = R"(
    vec3 shade(vec2 uv) {
        vec3 glow = texture(source, uv).rgb;
        vec3 scene_colour = texture(scene, uv).rgb;
        return scene_colour + glow * 1.6 * (1.0 - scene_colour * 0.5);
    })";

/// A colour grade: lift the shadows, tint, contrast about the middle grey, then saturation.
std::string grade(const char* lift, const char* tint, float contrast, float saturation) {
    return std::string(R"(
    vec3 shade(vec2 uv) {
        vec3 colour = texture(scene, uv).rgb;
        colour = mix(vec3()") +
           lift + R"(), vec3(1.0), colour) * vec3()" + tint + R"();
        colour = (colour - 0.5) * )" +
           std::to_string(contrast) + R"( + 0.5;
        float grey = dot(colour, vec3(0.2126, 0.7152, 0.0722));
        colour = mix(vec3(grey), colour, )" +
           std::to_string(saturation) + R"();
        return clamp(colour, 0.0, 1.0);
    })";
}

} // namespace

std::vector<EffectPass> post_processing_passes(int profile) {
    switch (profile) {
    case 1: // A glow round every bright thing, for the darkest theme.
        return {{bright_parts, glow_reduction},
                {blur("vec2(1.0, 0.0)"), glow_reduction},
                {blur("vec2(0.0, 1.0)"), glow_reduction},
                {glow_over_scene}};
    case 2: // Cold and hard: blue shadows, strong contrast, little colour.
        return {{grade("0.03, 0.05, 0.10", "0.92, 0.98, 1.08", 1.25F, 0.55F)}};
    case 3: // Warm and rich: amber light over green shadows.
        return {{grade("0.02, 0.06, 0.03", "1.08, 1.0, 0.86", 1.12F, 1.3F)}};
    case 4: // Soft and faded, as if seen through mist: raised blacks, low contrast, a violet cast.
        return {{grade("0.10, 0.08, 0.16", "1.02, 0.96, 1.06", 0.85F, 0.85F)}};
    default:
        return {};
    }
}

EffectPass pixelation_pass() {
    return {R"(
    uniform float _TileSize;

    vec3 shade(vec2 uv) {
        vec2 tile = vec2(max(_TileSize, 1.0));
        vec2 middle = (floor(uv * scene_size / tile) + 0.5) * tile;
        return texture(scene, middle / scene_size).rgb;
    })"};
}

} // namespace zuv
