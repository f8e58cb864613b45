/*
 * Runs the passes of an effect in a chain: each reads the result of the one before and draws one
 * triangle over its target. Passes before the last draw on borrowed targets, the last on `result`.
 * Programs are compiled on first use and kept by their source, so passes with the same shader
 * share one.
 */
#include "engine/render/gl/effect_runner.h"

#include <glm/gtc/type_ptr.hpp>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace zuv::gl {
namespace {

// One triangle that covers the whole target.
constexpr const char* vertex_shader = R"(
    out vec2 pass_uv;

    void main() {
        pass_uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
        gl_Position = vec4(pass_uv * 2.0 - 1.0, 0.0, 1.0);
    })";

constexpr const char* fragment_shader = R"(
    uniform sampler2D source;
    uniform sampler2D scene;
    uniform vec2 source_size;
    uniform vec2 scene_size;
    in vec2 pass_uv;
    out vec4 pass_result;

    vec3 shade(vec2 uv);
    void main() { pass_result = vec4(shade(pass_uv), 1.0); }
)";

void bind_input(const Program& program, const char* name, const char* size_name, int unit, const Target& input) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, input.texture());
    glUniform1i(program.uniform(name), unit);
    glUniform2fv(program.uniform(size_name), 1, glm::value_ptr(Vec2(input.size())));
}

} // namespace

// Compiles what is not yet compiled and stops at the first refusal.
bool EffectRunner::supports(const ImageEffect& effect) {
    return std::ranges::all_of(effect.passes, [this](const EffectPass& pass) { return program_for(pass).usable(); });
}

// `result` must not be `scene`, as every pass has the scene's texture bound for reading.
void EffectRunner::run(const ImageEffect& effect, const Target& scene, const Target& result, TargetPool& pool) {
    std::shared_ptr<Target> previous;
    for (const EffectPass& pass : effect.passes) {
        std::shared_ptr<Target> next;
        if (&pass != &effect.passes.back()) {
            // A scene of 1280 x 720 with a reduction of 4 gives 320 x 180. Reductions below 1
            // count as 1.
            next = pool.borrow(glm::max(scene.size() / std::max(pass.reduction, 1), 1));
        }
        (next ? *next : result).bind();

        const Program& program = program_for(pass);
        program.use();
        // Unit 1 goes first so that unit 0 is left active, where BatchDrawer binds its textures.
        bind_input(program, "scene", "scene_size", 1, scene);
        bind_input(program, "source", "source_size", 0, previous ? *previous : scene);
        for (const auto& [name, value] : effect.properties) {
            glUniform1f(program.uniform(name.c_str()), value);
        }
        glDrawArrays(GL_TRIANGLES, 0, 3);
        // Holding on to the target keeps the pool from lending it out while the next pass reads
        // it. The older one is let go here and can serve again.
        previous = std::move(next);
    }
}

const Program& EffectRunner::program_for(const EffectPass& pass) {
    if (!programs_.contains(pass.shader)) {
        const Program& program =
            programs_.try_emplace(pass.shader, vertex_shader, fragment_shader + pass.shader).first->second;
        if (!program.usable()) {
            spdlog::info("An image effect is left out, as the graphics driver refused its shader: {}", program.log());
        }
    }
    return programs_.at(pass.shader);
}

} // namespace zuv::gl
