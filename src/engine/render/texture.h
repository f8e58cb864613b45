#pragma once

#include "engine/math/vectors.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zuv {

/// Texels in memory, row by row from the bottom. Each renderer keeps its own copy in the driver up to date.
class Texture {
public:
    enum class Format {
        /// One byte: see `Picture::from_distance_field`.
        distance,
        /// Four bytes, with the alpha multiplied in.
        colour,
    };

    /// The rows from `first` up to but without `end`.
    struct Rows {
        int first = 0;
        int end = 0;
    };

    /// All zero at first. `reductions` is the number of halved copies that keep it smooth when it is drawn small.
    Texture(Format format, IVec2 size, int reductions);

    /// Copies in a block whose rows run from the top; `corner` is its lower left texel.
    void write(IVec2 corner, IVec2 block_size, std::span<const std::uint8_t> bytes);

    Format format() const { return format_; }
    IVec2 size() const { return size_; }
    int reductions() const { return reductions_; }
    const std::uint8_t* row(int y) const { return bytes_.data() + offset({0, y}); }
    /// What each write so far has touched, the oldest first.
    std::span<const Rows> writes() const { return writes_; }

private:
    std::size_t texel_bytes() const { return format_ == Format::colour ? 4 : 1; }
    std::size_t offset(IVec2 texel) const {
        return (static_cast<std::size_t>(texel.y) * size_.x + texel.x) * texel_bytes();
    }

    Format format_;
    IVec2 size_;
    int reductions_;
    std::vector<std::uint8_t> bytes_;
    std::vector<Rows> writes_;
};

} // namespace zuv
