#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace zuv {

/// A list that is refilled for every picture: it keeps its memory, and growing it writes nothing.
template <typename T>
class Scratch {
public:
    /// Room for `count` more, to be filled before the next call.
    T* extend(std::size_t count) {
        size_ += count;
        if (size_ > items_.size()) {
            items_.resize(size_);
        }
        return items_.data() + (size_ - count);
    }
    void clear() { size_ = 0; }
    std::size_t size() const { return size_; }
    std::span<T> items() { return {items_.data(), size_}; }
    std::span<const T> items() const { return {items_.data(), size_}; }

private:
    std::vector<T> items_;
    std::size_t size_ = 0;
};

/// Triangles that take one draw call.
struct Batch {
    enum class Kind : std::uint8_t {
        /// The faces of opaque meshes. They alone are written to the depth buffer.
        solid,
        /// Bands along the outlines of opaque meshes. Their alpha counts twice, so the inner half is opaque.
        side_rim,
        /// The same for the last face of each mesh. These go over the other rims, as that face lies before the rest.
        main_rim,
        blended,
    };

    /// Null for plain colour.
    std::shared_ptr<Texture> texture;
    Kind kind = Kind::blended;
    Blend blend = Blend::alpha;
    Scratch<std::uint32_t> indices;

    bool is_rim() const { return kind == Kind::side_rim || kind == Kind::main_rim; }

    /// Two triangles, of corners that go round.
    void add_quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        std::uint32_t* index = indices.extend(6);
        index[0] = index[3] = a;
        index[1] = b;
        index[2] = index[4] = c;
        index[5] = d;
    }
};

/// What a painter has collected: vertices in the world, and the batches that use them.
class DrawList {
public:
    void clear();

    /// The batch to add such triangles to, good until the next call.
    Batch& batch(const std::shared_ptr<Texture>& texture, Batch::Kind kind, Blend blend);

    std::uint32_t next_index() const { return static_cast<std::uint32_t>(vertices_.size()); }
    Vertex* add_vertices(std::size_t count) { return vertices_.extend(count); }

    std::span<const Vertex> vertices() const { return vertices_.items(); }
    /// These are drawn first, in any order.
    std::span<const Batch> solid() const { return solid_.items(); }
    /// These are drawn one over the other.
    std::span<const Batch> layered() const { return layered_.items(); }
    /// The batches that have anything in them.
    int draw_calls() const;

private:
    Scratch<Vertex> vertices_;
    Scratch<Batch> solid_;
    Scratch<Batch> layered_;
};

} // namespace zuv
