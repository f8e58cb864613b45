/*
 * Renders a recipe into samples. The notes are added up in one stereo sound, which then loses its
 * rumble, gains echo and room, and is either folded into a loop or faded out. Loudness is measured
 * last, on the finished sound, and sets the gain for the interleaved clip.
 */
#include "synth/render.h"

#include "synth/filter.h"
#include "synth/note_player.h"
#include "synth/sound.h"
#include "synth/space.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace zuv::synth {
namespace {

/// The time by which every note and its reflections have died away.
double ring_time(const Recipe& recipe) {
    double last_note = recipe.length;
    for (const Note& note : recipe.notes) {
        last_note = std::max(last_note, note.start + note.held + note.instrument.envelope.release);
    }
    // Counts the repeats until the echo has fallen to a ten-thousandth, or -80 dB: about 13.3 at
    // level 0.5. The level must be below 1.
    const double echoes_to_silence = recipe.echo.level > 0 ? -4 / std::log10(recipe.echo.level) : 0;
    return last_note + echoes_to_silence * recipe.echo.delay + recipe.room.time + 0.2;
}

void remove_rumble(Sound& sound) {
    Filter left(FilterKind::highpass, 22);
    // Each side needs a filter of its own, since a filter remembers what passed through it.
    Filter right = left;
    for (Frame& frame : sound) {
        frame = {static_cast<float>(left.process(frame.left)), static_cast<float>(right.process(frame.right))};
    }
}

/// Lays what rings on past the end over the beginning, where it is heard when the clip repeats.
void wrap_round(Sound& sound, std::size_t length) {
    // The remainder lets a tail longer than the clip go round several times. The length must not
    // be zero.
    for (std::size_t i = length; i < sound.size(); ++i) {
        sound[i % length].left += sound[i].left;
        sound[i % length].right += sound[i].right;
    }
    sound.resize(length);
}

void fade_out(Sound& sound) {
    const std::size_t length = sound.size() / 4;
    // Counts back from the last frame, which gets gain 0. The fade covers the last quarter.
    for (std::size_t i = 0; i < length; ++i) {
        const auto gain = static_cast<float>(ease(static_cast<double>(i) / static_cast<double>(length)));
        Frame& frame = sound[sound.size() - 1 - i];
        frame = {gain * frame.left, gain * frame.right};
    }
}

/// The root mean square of the loudest twentieth of a second, which is nearer to what the ear judges than the peak.
double loudness_of(const Sound& sound) {
    const std::size_t window = samples_in(0.05);
    const auto power = [&](std::size_t i) { return sound[i].left * sound[i].left + sound[i].right * sound[i].right; };
    double sum = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // A running sum: each frame is added once and taken off again when it leaves the window.
        sum += power(i) - (i >= window ? power(i - window) : 0);
        loudest = std::max(loudest, sum);
    }
    // The divisor is a full window even when the sound is shorter, so a very short clip measures
    // quieter.
    return std::sqrt(loudest / static_cast<double>(stereo * window));
}

RenderedClip interleaved(const Sound& sound, float gain) {
    const bool is_mono =
        std::ranges::all_of(sound, [](Frame frame) { return std::abs(frame.left - frame.right) < 1e-6F; });
    RenderedClip clip{is_mono ? 1 : stereo};
    for (const Frame& frame : sound) {
        clip.samples.push_back(gain * frame.left);
        if (!is_mono) {
            clip.samples.push_back(gain * frame.right);
        }
    }
    return clip;
}

} // namespace

RenderedClip render(const Recipe& recipe) {
    // A loop needs room for its tail until wrap_round; any other clip cuts its notes off at its
    // length.
    Sound sound(samples_in(recipe.loop ? ring_time(recipe) : recipe.length));
    // The default seed is what makes each rendering the same.
    std::mt19937 random;
    for (const Note& note : recipe.notes) {
        play_note(note, recipe, random, sound);
    }
    remove_rumble(sound);
    // The echo comes before the room, so the repeats reverberate too.
    if (recipe.echo.level > 0) {
        add_echo(recipe.echo, sound);
    }
    if (recipe.room.level > 0) {
        add_room(recipe.room, sound);
    }
    if (recipe.loop) {
        wrap_round(sound, samples_in(recipe.length));
    } else {
        fade_out(sound);
    }

    const double loudness = loudness_of(sound);
    // Also keeps the division below from dividing by zero.
    if (loudness == 0) {
        throw std::runtime_error(fmt::format("the clip '{}' is silent", recipe.name));
    }
    // For -20 dB the target is 0.1, so a sound measured at 0.25 gets a gain of 0.4.
    RenderedClip clip = interleaved(sound, static_cast<float>(gain_of(recipe.loudness_db) / loudness));
    // The gain follows the average power, so single peaks can still reach full scale.
    if (std::ranges::any_of(clip.samples, [](float sample) { return std::abs(sample) >= 1; })) {
        throw std::runtime_error(fmt::format("the clip '{}' is too loud and would distort", recipe.name));
    }
    return clip;
}

} // namespace zuv::synth
