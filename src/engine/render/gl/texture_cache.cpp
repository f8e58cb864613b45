/*
 * Keeps one driver texture for each Texture and brings it up to date when it is bound.
 * `writes_sent` counts the writes already copied, so an unchanged texture costs only the binding.
 */
#include "engine/render/gl/texture_cache.h"

#include <algorithm>

namespace zuv::gl {

void TextureCache::bind(const std::shared_ptr<Texture>& texture) {
    const bool coloured = texture->format() == Texture::Format::colour;
    const IVec2 size = texture->size();
    // The key is weak, so a copy does not keep its texture alive.
    const auto [entry, is_new] = copies_.try_emplace(texture);
    Copy& copy = entry->second;
    if (is_new) {
        allocate(copy.handle, coloured ? GL_RGBA8 : GL_R8, size.x, size.y, texture->reductions());
    }
    glBindTexture(GL_TEXTURE_2D, copy.handle);

    const std::span<const Texture::Rows> unsent = texture->writes().subspan(copy.writes_sent);
    if (unsent.empty()) {
        return;
    }
    // New room in the driver holds anything, so the first copy is of all rows.
    const int first = is_new ? 0 : std::ranges::min(unsent, {}, &Texture::Rows::first).first;
    // Writes to rows 10 to 20 and 50 to 60 go as one block, 10 to 60.
    const int end = is_new ? size.y : std::ranges::max(unsent, {}, &Texture::Rows::end).end;
    // Rows are packed, and one-byte texels can give widths that are no multiple of the default 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, size.x, end - first, coloured ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
                    texture->row(first));
    // The smaller levels are made from the full one, so they follow each upload.
    if (texture->reductions() > 0) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    copy.writes_sent = texture->writes().size();
}

void TextureCache::trim() {
    std::erase_if(copies_, [](const auto& entry) { return entry.first.expired(); });
}

} // namespace zuv::gl
