#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/gl/target.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/painter.h"

#include <map>

namespace zuv::gl {

/// Hands a painter's batches to the driver.
class BatchDrawer {
public:
    BatchDrawer();

    void draw(const Painter& painter, Target& target);
    /// Frees what only textures that have gone were using.
    void trim() { textures_.trim(); }

private:
    void draw(const Batch& batch, const View& view);
    const Program& program_for(const Texture* texture);

    VertexArrayHandle layout_;
    BufferHandle vertices_;
    BufferHandle indices_;
    TextureCache textures_;
    /// By the source of their `paint` function; each is compiled when it is first needed.
    std::map<const char*, Program> programs_;
};

} // namespace zuv::gl
