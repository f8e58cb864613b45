#pragma once

#include "engine/render/material.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

#include <map>
#include <string>
#include <vector>

namespace zuv {

/// One full-screen pass of an effect.
struct EffectPass {
    /// GLSL ES 3.00 that defines `vec3 shade(vec2 uv)` and declares its own `uniform float` properties. It is given
    ///     uniform sampler2D source;  what the pass before it made; for the first pass, the same as `scene`
    ///     uniform sampler2D scene;   the picture as it was before this effect
    ///     uniform vec2 source_size;  in pixels
    ///     uniform vec2 scene_size;
    std::string shader;
    /// Its result is this many times smaller than the picture, each way. The last pass always has the full size.
    int reduction = 1;
};

/// On a camera's node: redraws what that camera and the earlier ones drew, while it is running and has passes.
/// Several run in the order in which they were added. One whose shader the driver refuses disables itself.
class ImageEffect : public Component {
public:
    explicit ImageEffect(std::vector<EffectPass> steps = {}) : passes(std::move(steps)) {}

    /// A shader is compiled when it is first drawn and then kept, so passes may be swapped freely.
    std::vector<EffectPass> passes;
    /// Given to every pass that declares them: `effect.properties["_TileSize"] = 10`.
    std::map<std::string, float> properties;
};

/// On a camera's node: stretches a picture, such as a vignette, over all that the camera has drawn, before its
/// effects. It is one more blended rectangle and needs no copy of the screen.
class CameraOverlay final : public Component {
public:
    explicit CameraOverlay(Picture shown = {}, Colour tint = {}, Blend mode = Blend::alpha)
        : picture(std::move(shown)), colour(tint), blend(mode) {}

    Picture picture;
    Colour colour;
    Blend blend;
};

} // namespace zuv
