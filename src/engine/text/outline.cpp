#include "engine/text/outline.h"

#include "engine/render/picture.h"

#include <experimental/simd>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

namespace zuv {
namespace {

namespace simd = std::experimental;
using Floats = simd::native_simd<float>;
constexpr int lanes = Floats::size();

constexpr float range = Picture::distance_range;
/// How far, in texels, a straight edge may stray from its curve.
constexpr float curve_tolerance = 0.04F;

using Edge = Outline::Edge;

float x_at(const Edge& edge, float y) {
    return glm::mix(edge.from.x, edge.to.x, (y - edge.from.y) / (edge.to.y - edge.from.y));
}

int direction(const Edge& edge) {
    return edge.to.y > edge.from.y ? 1 : -1;
}

bool is_inside(std::span<const Edge> edges, Vec2 point) {
    int winding = 0;
    for (const Edge& edge : edges) {
        if ((edge.from.y <= point.y) != (edge.to.y <= point.y) && x_at(edge, point.y) <= point.x) {
            winding += direction(edge);
        }
    }
    return winding != 0;
}

/// The edges in short pieces, without those that have ink on both sides and would show as a seam.
std::vector<Edge> exposed_pieces(std::span<const Edge> edges) {
    constexpr float piece_length = 0.5F;
    constexpr float probe_distance = 0.05F;
    std::vector<Edge> pieces;
    for (const auto& [from, to] : edges) {
        const int count = static_cast<int>(std::ceil(glm::distance(from, to) / piece_length));
        const Vec2 step = (to - from) / static_cast<float>(count);
        const Vec2 aside = glm::normalize(Vec2(-step.y, step.x)) * probe_distance;
        for (int piece = 0; piece < count; ++piece) {
            const Vec2 start = from + step * static_cast<float>(piece);
            const Vec2 middle = start + step / 2.0F;
            if (!is_inside(edges, middle + aside) || !is_inside(edges, middle - aside)) {
                pieces.push_back({start, start + step});
            }
        }
    }
    return pieces;
}

/// Works out a distance field. The centre of texel (x, y) is the point (x, y), and rows run from the top.
/// An edge visits only the texels within its reach, which is what keeps a new glyph cheap.
class Field {
public:
    Field(std::span<const Edge> edges, IVec2 size)
        : size_(size),
          stride_(size.x + lanes),
          squares_(static_cast<std::size_t>(stride_) * size.y, range * range),
          windings_(squares_.size()) {
        wind(edges);
        const bool contours_overlap = std::ranges::any_of(windings_, [](int turns) { return std::abs(turns) > 1; });
        const std::vector<Edge> exposed = contours_overlap ? exposed_pieces(edges) : std::vector<Edge>();
        for (const Edge& edge : contours_overlap ? std::span(exposed) : edges) {
            measure(edge.from, edge.to);
        }
    }

    std::vector<std::uint8_t> values() const {
        constexpr float on_edge = 128;
        constexpr float per_texel = 127.5F / range;
        std::vector<std::uint8_t> values(static_cast<std::size_t>(size_.x) * size_.y);
        for (int y = 0; y < size_.y; ++y) {
            for (int x = 0; x < size_.x; ++x) {
                const float depth = std::sqrt(squares_[y * stride_ + x]) * per_texel;
                const bool inside = windings_[y * stride_ + x] != 0;
                values[y * size_.x + x] = static_cast<std::uint8_t>(on_edge + (inside ? depth : -depth));
            }
        }
        return values;
    }

private:
    /// Marks where the edges cross each row. Summed from the left, the marks count the contours around each texel;
    /// contours are closed, so every row ends at nought and one sum serves them all.
    void wind(std::span<const Edge> edges) {
        for (const Edge& edge : edges) {
            const int first = std::max(static_cast<int>(std::ceil(std::min(edge.from.y, edge.to.y))), 0);
            const int end = std::min(static_cast<int>(std::ceil(std::max(edge.from.y, edge.to.y))), size_.y);
            for (int y = first; y < end; ++y) {
                const int x = std::clamp(static_cast<int>(std::ceil(x_at(edge, static_cast<float>(y)))), 0, size_.x);
                windings_[y * stride_ + x] += direction(edge);
            }
        }
        std::partial_sum(windings_.begin(), windings_.end(), windings_.begin());
    }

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

    IVec2 size_;
    /// Rows have spare room, so that a whole vector may start at any texel.
    int stride_;
    std::vector<float> squares_;
    std::vector<int> windings_;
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
    std::vector<Edge> edges;
    edges.reserve(edges_.size());
    for (const Edge& edge : edges_) {
        const Vec2 from = (edge.from - first_centre) * Vec2(1, -1);
        const Vec2 to = (edge.to - first_centre) * Vec2(1, -1);
        if (from != to) {
            edges.push_back({from, to});
        }
    }
    return Field(edges, texels).values();
}

} // namespace zuv
