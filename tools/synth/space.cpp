#include "synth/space.h"

#include "synth/filter.h"

#include <array>
#include <cmath>

namespace zuv::synth {
namespace {

class Delay {
public:
    explicit Delay(std::size_t samples) : line_(samples) {}

    /// What was put in a whole delay ago.
    [[nodiscard]] double output() const { return line_[place_]; }

    void put(double sample) {
        line_[place_] = sample;
        place_ = place_ + 1 == line_.size() ? 0 : place_ + 1;
    }

    /// Smears a sample in time without colouring it: the delay as an all-pass filter.
    double diffuse(double sample) {
        constexpr double feedback = 0.62;
        const double stored = sample + feedback * output();
        const double result = output() - feedback * stored;
        put(stored);
        return result;
    }

private:
    std::vector<double> line_;
    std::size_t place_ = 0;
};

/// One of the ways that sound takes across the room and back.
struct Path {
    Delay delay;
    double gain = 0;
    double heard = 0;

    /// The walls swallow the highest frequencies first.
    double arrive() { return heard += 0.55 * (gain * delay.output() - heard); }
};

} // namespace

void add_echo(const Echo& echo, Sound& sound) {
    Delay left(samples_in(echo.delay));
    Delay right(samples_in(echo.delay));
    Filter dull(FilterKind::lowpass, 3500);
    for (Frame& frame : sound) {
        const double first = left.output();
        const double second = right.output();
        left.put(echo.level * dull.process((frame.left + frame.right) / 2 + second));
        right.put(echo.level * first);
        frame.left += static_cast<float>(first + 0.3 * second);
        frame.right += static_cast<float>(second + 0.3 * first);
    }
}

void add_room(const Room& room, Sound& sound) {
    // Prime lengths share no resonances.
    std::array diffusers{Delay(149), Delay(211), Delay(379), Delay(557)};
    std::vector<Path> paths;
    for (const std::size_t length : {1129, 1423, 1693, 1987, 2333, 2713, 3169, 3677}) {
        paths.push_back({Delay(length), gain_of(-60 * static_cast<double>(length) / (room.time * sample_rate))});
    }
    const auto count = static_cast<double>(paths.size());
    Filter without_bass(FilterKind::highpass, 220);

    for (Frame& frame : sound) {
        double input = without_bass.process((frame.left + frame.right) / 2);
        for (Delay& diffuser : diffusers) {
            input = diffuser.diffuse(input);
        }
        double sum = 0;
        for (Path& path : paths) {
            sum += path.arrive();
        }
        // Every path feeds every other, by a reflection that neither adds energy nor loses any.
        std::array<double, stereo> wet{};
        for (std::size_t i = 0; i < paths.size(); ++i) {
            const double sign = i % 4 < 2 ? 1 : -1;
            wet[i % stereo] += sign * paths[i].heard;
            paths[i].delay.put(sign * input + paths[(i + 3) % paths.size()].heard - 2 * sum / count);
        }
        frame.left += static_cast<float>(room.level * wet[0] / 4);
        frame.right += static_cast<float>(room.level * wet[1] / 4);
    }
}

} // namespace zuv::synth
