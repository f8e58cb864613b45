#pragma once

#include "engine/render/gl/handle.h"
#include "engine/render/texture.h"

#include <map>
#include <memory>

namespace zuv::gl {

/// The driver's copies of the textures that have been drawn.
class TextureCache {
public:
    /// First sends whatever the driver has not seen of it.
    void bind(const std::shared_ptr<Texture>& texture);
    /// Frees the copies of textures that have gone.
    void trim();

private:
    struct Copy {
        TextureHandle handle;
        std::size_t writes_sent = 0;
    };

    std::map<std::weak_ptr<Texture>, Copy, std::owner_less<>> copies_;
};

} // namespace zuv::gl
