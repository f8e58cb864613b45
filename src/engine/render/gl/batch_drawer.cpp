/*
 * Uploads a painter's vertices once, then draws its batches one by one, each with its own indices.
 * Solid batches go first and fill the depth buffer; layered ones follow in list order and only
 * test against it. The texture of a batch picks its program, and its kind and blend mode pick the
 * blending. Afterwards depth testing and blending are off again, which the full-screen passes of
 * EffectRunner count on.
 */
#include "engine/render/gl/batch_drawer.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>
#include <spdlog/spdlog.h>

#include <bit>
#include <cstddef>

namespace zuv::gl {
namespace {

/// What is blended is drawn this much nearer, a few steps of the depth buffer, so that it shows on a face in its plane.
constexpr float depth_bias = 1e-6F;

// The bias is multiplied by w so that it survives the division by w unchanged: 1e-6 in clip space
// is 5e-7 of the depth range, about eight steps of a 24-bit buffer. The gain is applied before
// interpolation and capped in the fragment shader, so a rim whose alpha falls from 1 to 0 stays
// full for its first half and fades over the second.
constexpr const char* vertex_shader = R"(
    layout(location = 0) in vec3 position;
    layout(location = 1) in vec2 vertex_uv;
    layout(location = 2) in vec4 vertex_colour;
    uniform mat4 world_to_clip;
    uniform float depth_bias;
    uniform float alpha_gain;
    out vec2 uv;
    out vec4 colour;

    void main() {
        gl_Position = world_to_clip * vec4(position, 1.0);
        gl_Position.z -= depth_bias * gl_Position.w;
        uv = vertex_uv;
        colour = vec4(vertex_colour.rgb, vertex_colour.a * alpha_gain);
    })";

// The tint is multiplied by its alpha here, which is why `set_blend` takes the source as it is,
// with GL_ONE.
constexpr const char* fragment_shader = R"(
    uniform sampler2D image;
    uniform vec2 image_size;
    uniform float distance_range;
    in vec2 uv;
    in vec4 colour;
    out vec4 result;

    vec4 paint();
    void main() { result = paint() * vec4(colour.rgb, 1.0) * min(colour.a, 1.0); }
)";

constexpr const char* paint_plain = "vec4 paint() { return vec4(1.0); }";
constexpr const char* paint_image = "vec4 paint() { return texture(image, uv); }";

// The edge fades over one pixel. The axis that is squeezed most tells how many texels that is, which also holds in
// the stretched slices of a nine-slice picture.
constexpr const char* paint_distance = R"(
    vec4 paint() {
        vec2 across = dFdx(uv) * image_size;
        vec2 up = dFdy(uv) * image_size;
        vec2 squeeze = across * across + up * up;
        float pixels_per_texel = max(inversesqrt(max(max(squeeze.x, squeeze.y), 1e-6)), 0.5 / distance_range);
        float texels_inside = (texture(image, uv).r * (255.0 / 128.0) - 1.0) * distance_range;
        return vec4(clamp(texels_inside * pixels_per_texel + 0.5, 0.0, 1.0));
    })";

// Types other than float are normalised, so colour bytes of 0 to 255 reach the shader as 0 to 1.
void set_attribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

template <typename T>
void upload(GLenum buffer, std::span<const T> items) {
    // A size that seldom changes lets the driver reuse its memory.
    glBufferData(buffer, static_cast<GLsizeiptr>(std::bit_ceil(items.size_bytes())), nullptr, GL_STREAM_DRAW);
    // 3000 bytes, for example, go to the front of a room of 4096. As the room above is new, the
    // driver need not wait for draws that still read the old one.
    glBufferSubData(buffer, 0, static_cast<GLsizeiptr>(items.size_bytes()), items.data());
}

void set_blend(const Batch& batch) {
    // Only solid batches without a texture skip blending; a solid one with a texture blends by its
    // mode.
    if (batch.kind == Batch::Kind::solid && !batch.texture) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // Multiply gives src * dst + dst * (1 - a). With a tint of 0.5 at alpha 0.5 the source is
    // 0.25, so what lies below keeps 0.25 + 0.5 = 0.75 of its brightness.
    glBlendFunc(batch.blend == Blend::multiply ? GL_DST_COLOR : GL_ONE,
                batch.blend == Blend::add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace

BatchDrawer::BatchDrawer() {
    // The vertex array records the index buffer and the source of each attribute, so it must be
    // bound first. It does not record GL_ARRAY_BUFFER itself, so `draw` binds that again to
    // upload.
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    set_attribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    set_attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    set_attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, colour));
}

void BatchDrawer::draw(const Painter& painter, Target& target) {
    const DrawList& list = painter.list();
    if (list.vertices().empty()) {
        return;
    }
    target.bind();
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    upload(GL_ARRAY_BUFFER, list.vertices());

    // Without solid batches the depth test stays off, and no depth buffer is made or cleared.
    if (!list.solid().empty()) {
        target.clear_depth();
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        for (const Batch& batch : list.solid()) {
            draw(batch, painter.view());
        }
    }
    // Blended batches leave no depth, or they would hide later ones that lie behind them.
    glDepthMask(GL_FALSE);
    for (const Batch& batch : list.layered()) {
        draw(batch, painter.view());
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void BatchDrawer::draw(const Batch& batch, const View& view) {
    if (batch.indices.size() == 0) {
        return;
    }
    const Program& program = program_for(batch.texture.get());
    // Must come before the uniforms, which go to the program in use.
    program.use();
    glUniformMatrix4fv(program.uniform("world_to_clip"), 1, GL_FALSE, glm::value_ptr(view.world_to_clip));
    glUniform1f(program.uniform("depth_bias"), batch.kind == Batch::Kind::solid ? 0 : depth_bias);
    glUniform1f(program.uniform("alpha_gain"), batch.is_rim() ? 2 : 1);
    if (batch.texture) {
        // The sampler `image` is never set and so reads unit 0, which has to be the active unit
        // here.
        textures_.bind(batch.texture);
        glUniform2fv(program.uniform("image_size"), 1, glm::value_ptr(Vec2(batch.texture->size())));
        // Scales the stored distances: a byte of 128 is the edge and gives half alpha, 192 lies
        // half the range inside, and 0 the whole range outside.
        glUniform1f(program.uniform("distance_range"), Picture::distance_range);
    }
    set_blend(batch);
    upload(GL_ELEMENT_ARRAY_BUFFER, batch.indices.items());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT, nullptr);
}

const Program& BatchDrawer::program_for(const Texture* texture) {
    const char* paint = paint_plain;
    if (texture) {
        paint = texture->format() == Texture::Format::distance ? paint_distance : paint_image;
    }
    // The keys compare by address, so `paint` must be one of the constants above. A refused
    // program is kept as well, so its error is logged once.
    if (!programs_.contains(paint)) {
        const Program& program =
            programs_.try_emplace(paint, vertex_shader, fmt::format("{}{}", fragment_shader, paint)).first->second;
        if (!program.usable()) {
            spdlog::error("The graphics driver refused a shader: {}", program.log());
        }
    }
    return programs_.at(paint);
}

} // namespace zuv::gl
