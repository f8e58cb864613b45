#pragma once

#include <span>

namespace zuv {

/// Keeps a mix below full scale. It does not look ahead, so it delays nothing, and below its knee it changes nothing.
class Limiter {
public:
    static constexpr float knee = 0.7F;
    static constexpr float ceiling = 0.97F;

    void process(std::span<float> interleaved_stereo);

private:
    float level_ = 0; ///< The loudest recent sample.
    int hold_ = 0;    ///< Samples until the level starts to fall.
};

} // namespace zuv
