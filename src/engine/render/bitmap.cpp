/*
 * Turns bitmaps into PNG or JPG bytes and back, all in memory. The encoders have stb push its
 * output piece by piece into a string. Decoding runs from cheap to costly: the signature, then the
 * size in the header, and only then the pixels.
 */
#include "engine/render/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <limits>
#include <memory>

namespace zuv {
namespace {

constexpr int channels = sizeof(Colour32);
/// A few bytes can claim any size, so larger images are refused before they are unpacked.
constexpr int longest_side = 8192;

void append_to_string(void* text, void* bytes, int count) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
}

// stb recognises more formats by their content, so this check is what limits decoding to two.
bool is_png_or_jpg(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8");
}

} // namespace

std::string encode_png(const Bitmap& bitmap) {
    std::string bytes;
    // An empty bitmap gives an empty string.
    if (!bitmap.pixels.empty()) {
        stbi_write_png_to_func(append_to_string, &bytes, bitmap.size.x, bitmap.size.y, channels, bitmap.pixels.data(),
                               bitmap.size.x * channels);
    }
    return bytes;
}

std::string encode_jpg(const Bitmap& bitmap, int quality) {
    std::string bytes;
    stbi_write_jpg_to_func(append_to_string, &bytes, bitmap.size.x, bitmap.size.y, channels, bitmap.pixels.data(),
                           quality);
    return bytes;
}

std::optional<Bitmap> decode_image(std::string_view bytes) {
    if (!is_png_or_jpg(bytes) || bytes.size() > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    // The cast cannot overflow, as longer input was turned away above.
    const int length = static_cast<int>(bytes.size());
    IVec2 size{0};
    if (!stbi_info_from_memory(data, length, &size.x, &size.y, nullptr) || std::max(size.x, size.y) > longest_side) {
        return std::nullopt;
    }
    // Asking for `channels` has stb convert grey or RGB images too, so the copy below can count on
    // one full Colour32 for each pixel.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, length, &size.x, &size.y, nullptr, channels), stbi_image_free);
    if (!pixels) {
        return std::nullopt;
    }
    Bitmap bitmap(size);
    std::memcpy(static_cast<void*>(bitmap.pixels.data()), pixels.get(), bitmap.pixels.size() * channels);
    return bitmap;
}

} // namespace zuv
