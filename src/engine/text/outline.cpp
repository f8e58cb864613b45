#include "engine/text/outline.h"

#include "engine/render/picture.h"

#include <experimental/simd>

#include <algorithm>
#include <cmath>

namespace zuv {
namespace {

namespace simd = std::experimental;
using Floats = simd::native_simd<float>;
constexpr int lanes = Floats::size();

constexpr float range = Picture::distance_range;
/// How far, in texels, a straight edge may stray from its curve.
constexpr float curve_tolerance = 0.04F;

/// Works out a distance field edge by edge. The centre of texel (x, y) is the point (x, y), and rows run from the top.
/// An edge visits only the texels within its reach, which is what keeps a new glyph cheap.
class Field {
public:
    explicit Field(IVec2 size)
        : size_(size),
          stride_(size.x + lanes),
          squares_(static_cast<std::size_t>(stride_) * size.y, range * range),
          crossings_(squares_.size()) {}

    void add(Vec2 from, Vec2 to) {
        measure(from, to);
        cross(from, to);
    }

    std::vector<std::uint8_t> values() const {
        std::vector<std::uint8_t> values(static_cast<std::size_t>(size_.x) * size_.y);
        std::vector<float> depths(stride_);
        for (int y = 0; y < size_.y; ++y) {
            for (int x = 0; x < size_.x; x += lanes) {
                const Floats depth = simd::sqrt(Floats(&squares_[y * stride_ + x], simd::element_aligned));
                (depth * (127.5F / range)).copy_to(&depths[x], simd::element_aligned);
            }
            int winding = 0;
            for (int x = 0; x < size_.x; ++x) {
                winding += crossings_[y * stride_ + x];
                values[y * size_.x + x] = static_cast<std::uint8_t>(128 + (winding != 0 ? depths[x] : -depths[x]));
            }
        }
        return values;
    }

private:
    /// Lowers the squared distance of the texels near the edge.
    void measure(Vec2 from, Vec2 to) {
        const IVec2 low = glm::max(IVec2(glm::ceil(glm::min(from, to) - range)), 0);
        const IVec2 high = glm::min(IVec2(glm::floor(glm::max(from, to) + range)), size_ - 1);
        const Vec2 along = to - from;
        const Vec2 projection = along / glm::dot(along, along);
        const Floats lane_offsets([](int lane) { return static_cast<float>(lane); });
        for (int y = low.y; y <= high.y; ++y) {
            const float offset_y = static_cast<float>(y) - from.y;
            for (int x = low.x; x <= high.x; x += lanes) {
                const Floats offset_x = lane_offsets + (static_cast<float>(x) - from.x);
                const Floats share =
                    simd::clamp(offset_x * projection.x + offset_y * projection.y, Floats(0), Floats(1));
                const Floats gap_x = offset_x - share * along.x;
                const Floats gap_y = offset_y - share * along.y;
                float* const squares = &squares_[y * stride_ + x];
                simd::min(Floats(squares, simd::element_aligned), gap_x * gap_x + gap_y * gap_y)
                    .copy_to(squares, simd::element_aligned);
            }
        }
    }

    /// Marks where the edge crosses each row; summed from the left, the marks tell inside from outside.
    void cross(Vec2 from, Vec2 to) {
        const int first = std::max(static_cast<int>(std::ceil(std::min(from.y, to.y))), 0);
        const int end = std::min(static_cast<int>(std::ceil(std::max(from.y, to.y))), size_.y);
        for (int y = first; y < end; ++y) {
            const float x = glm::mix(from.x, to.x, (static_cast<float>(y) - from.y) / (to.y - from.y));
            crossings_[y * stride_ + std::clamp(static_cast<int>(std::ceil(x)), 0, size_.x)] += to.y > from.y ? 1 : -1;
        }
    }

    IVec2 size_;
    /// Rows have spare room, so that a whole vector may start at any texel.
    int stride_;
    std::vector<float> squares_;
    std::vector<int> crossings_;
};

} // namespace

void Outline::line_to(Vec2 point) {
    edges_.push_back({pen_, point});
    pen_ = point;
}

void Outline::curve_to(Vec2 first_control, Vec2 second_control, Vec2 point) {
    const Vec2 start = pen_;
    const float bend = std::max(glm::length(start - 2.0F * first_control + second_control),
                                glm::length(first_control - 2.0F * second_control + point));
    // A cubic strays from n equal chords by at most 3/4 of its bend over n squared.
    const int pieces = static_cast<int>(std::ceil(std::sqrt(0.75F * bend / curve_tolerance)));
    for (int piece = 1; piece < pieces; ++piece) {
        const float t = static_cast<float>(piece) / static_cast<float>(pieces);
        const float s = 1 - t;
        line_to(s * s * s * start + 3 * s * t * (s * first_control + t * second_control) + t * t * t * point);
    }
    line_to(point);
}

Box Outline::bounds() const {
    Box box{edges_.front().to, edges_.front().to};
    for (const Edge& edge : edges_) {
        box = {glm::min(box.min, edge.to), glm::max(box.max, edge.to)};
    }
    return box;
}

std::vector<std::uint8_t> Outline::distance_field(IVec2 corner, IVec2 texels) const {
    const Vec2 first_centre = Vec2(corner.x, corner.y + texels.y) + Vec2(0.5F, -0.5F);
    Field field(texels);
    for (const Edge& edge : edges_) {
        const Vec2 from = (edge.from - first_centre) * Vec2(1, -1);
        const Vec2 to = (edge.to - first_centre) * Vec2(1, -1);
        if (from != to) {
            field.add(from, to);
        }
    }
    return field.values();
}

} // namespace zuv
