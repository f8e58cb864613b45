/*
 * Checks that bitmaps come back from PNG exactly and from JPEG nearly, and that unusable bytes
 * decode to no image.
 */
#include "engine/render/bitmap.h"
#include "engine/render/stage.h"

namespace zuv {
namespace {

TEST(Bitmap, SurvivesItsFileFormats) {
    Bitmap bitmap({32, 48}, red);
    // Row 24 onwards is half-transparent blue. JPEG has no alpha, so there the plain colour must
    // return, unblended.
    std::fill(bitmap.pixels.begin() + 32 * 24, bitmap.pixels.end(), blue.with_alpha(100));

    const Bitmap png = decode_image(encode_png(bitmap)).value();
    EXPECT_EQ(png.size, bitmap.size);
    EXPECT_EQ(png.pixels, bitmap.pixels);

    const Bitmap jpg = decode_image(encode_jpg(bitmap)).value();
    EXPECT_THAT(jpg.at(4, 4), LooksLike(red));
    EXPECT_THAT(jpg.at(4, 44), LooksLike(blue));
}

TEST(Bitmap, RefusesWhatIsNoWholeImage) {
    const std::string png = encode_png(Bitmap({8, 8}, red));
    const std::string too_wide = encode_png(Bitmap({9000, 1}));
    // Nothing, another image format, a PNG cut off soon after its 33 bytes of signature and
    // header, and one that is too wide.
    for (const std::string& bytes : {std::string(), std::string("P6\n1 1\n255\nabc"), png.substr(0, 45), too_wide}) {
        EXPECT_FALSE(decode_image(bytes));
    }
}

} // namespace
} // namespace zuv
