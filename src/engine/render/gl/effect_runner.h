#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/gl/target.h"
#include "engine/render/image_effect.h"

#include <map>
#include <string>

namespace zuv::gl {

/// Compiles and draws the passes of image effects.
class EffectRunner {
public:
    /// Whether the driver takes all its shaders.
    bool supports(const ImageEffect& effect);
    /// `scene` must have a texture.
    void run(const ImageEffect& effect, const Target& scene, const Target& result, TargetPool& pool);

private:
    const Program& program_for(const EffectPass& pass);

    std::map<std::string, Program> programs_;
};

} // namespace zuv::gl
