/*
 * Turns one note into samples that are added to a stereo sound. play_note cuts the wave to the
 * harmonics that fit, plays one Strand, and with chorus two more that are detuned and moved apart.
 * A Strand goes block by block: it aims the level at the block's end, moves pitch, modulation and
 * cutoffs, then makes samples through oscillator, drive and filters. All strands draw from the
 * same generator, so the order of notes, strands and draws decides the result.
 */
#include "synth/note_player.h"

#include "synth/filter.h"
#include "synth/wavetable.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zuv::synth {
namespace {

constexpr double turn = 2 * std::numbers::pi;
constexpr double highest_harmonic = 15'000;

// Envelopes and sweeps are worked out once for this many samples.
constexpr std::size_t block = 16;

const Wavetable sine(std::array{1.0});

/// Between 0 and 1, and the same with every standard library.
double draw(std::mt19937& random) {
    // The standard fixes what mt19937 yields but leaves the distributions to each library, hence
    // the plain division. The largest output gives exactly 1.
    return static_cast<double>(random()) / std::mt19937::max();
}

/// Falls from 1 to about a third in every `time`.
double fall(double age, double time) {
    return std::exp(-age / time);
}

/// In a loop everything that repeats makes a whole number of cycles, so that a note's end joins its own beginning.
double fitted(double frequency, const Recipe& recipe) {
    // In a loop of 2 seconds, 440.3 Hz makes 880.6 cycles, which rounds to 881 and gives 440.5 Hz.
    // A wobble of less than half a cycle per loop rounds to 0 and stands still.
    return recipe.loop ? std::round(frequency * recipe.length) / recipe.length : frequency;
}

/// One oscillator of a note, with its filters and its place between the speakers.
class Strand {
public:
    Strand(const Note& note, const Recipe& recipe, const Wavetable& wave, std::mt19937& random)
        : note_(note),
          instrument_(note.instrument),
          wave_(wave),
          random_(random),
          frequency_(fitted(note.frequency, recipe)),
          vibrato_rate_(fitted(instrument_.vibrato.rate, recipe)),
          tremolo_rate_(fitted(instrument_.tremolo.rate, recipe)),
          wobble_phase_(turn * draw(random)),
          phase_(instrument_.chorus_cents > 0 ? draw(random) : 0) {
        for (const FilterSweep& sweep : instrument_.filters) {
            filters_.emplace_back(sweep.kind, sweep.from.hertz(frequency_), sweep.resonance);
        }
    }

    void add_to(Sound& sound) {
        const std::size_t first = samples_in(note_.start);
        // A note that starts past the sound's end gets an end no later than its first sample, so
        // the loop below doesn't run.
        const std::size_t end = std::min(first + samples_in(note_.held + instrument_.envelope.release), sound.size());
        // Pan -1 to 1 becomes an angle from 0 to a quarter turn, so the squares of both gains
        // always add up to one. The clamp matters for chorus copies: a note at 0.5 sends one to
        // 1.3.
        const double angle = (std::clamp(note_.pan, -1.0, 1.0) + 1) * turn / 8;
        const double left = gain_of(note_.gain_db) * std::cos(angle);
        const double right = gain_of(note_.gain_db) * std::sin(angle);

        double level = 0;
        for (std::size_t start = first; start < end; start += block) {
            const double age = static_cast<double>(start - first) / sample_rate;
            // The ramp starts from the level reached so far, not from a fresh value, so there is
            // no step between blocks. The first one rises from 0.
            const double level_step = (level_at(age + double{block} / sample_rate) - level) / block;
            move_controls(age);
            for (std::size_t i = start; i < std::min(start + block, end); ++i) {
                const double sample = level * next_sample();
                sound[i].left += static_cast<float>(left * sample);
                sound[i].right += static_cast<float>(right * sample);
                level += level_step;
            }
        }
    }

private:
    [[nodiscard]] double level_at(double age) const {
        const auto& [attack, decay, sustain, release] = instrument_.envelope;
        // Stays at 1 during the attack, then falls towards sustain: with sustain 0.5, one decay
        // time later it is about 0.68.
        const double body = std::lerp(sustain, 1.0, fall(std::max(age - attack, 0.0), decay));
        const double dip =
            instrument_.tremolo.depth * (0.5 + 0.5 * std::sin(turn * tremolo_rate_ * age + wobble_phase_));
        // The release begins when the note has been held, even if the attack isn't over, and
        // reaches 0 just where add_to stops.
        return ease(age / attack) * body * (1 - ease((age - note_.held) / release)) * (1 - dip);
    }

    void move_controls(double age) {
        const double bend = instrument_.bend.semitones * fall(age, instrument_.bend.time);
        const double vibrato = instrument_.vibrato.depth / 100 * std::sin(turn * vibrato_rate_ * age + wobble_phase_);
        // Both offsets are in semitones, so a bend of 12 starts at double the frequency and
        // settles back to the note's own.
        phase_step_ = frequency_ * std::exp2((bend + vibrato) / 12) / sample_rate;
        // Depth is in radians, but a Wavetable counts phase in cycles.
        fm_depth_ = instrument_.fm.depth / turn * fall(age, instrument_.fm.decay);
        for (std::size_t i = 0; i < filters_.size(); ++i) {
            const FilterSweep& sweep = instrument_.filters[i];
            const double to = sweep.to.hertz(frequency_);
            // Moves by ratio rather than by difference, so both ends must be above zero. From 4000
            // to 1000 Hz, the cutoff is near 1665 Hz after one `time`.
            filters_[i].set_cutoff(to * std::pow(sweep.from.hertz(frequency_) / to, fall(age, sweep.time)));
        }
    }

    double next_sample() {
        double sample = instrument_.harmonics.empty()
                            ? 2 * draw(random_) - 1
                            : wave_.at(phase_ + fm_depth_ * sine.at(phase_ * instrument_.fm.ratio));
        phase_ += phase_step_;
        if (instrument_.drive > 0) {
            // Comes before the filters, so that they also shape the overtones it adds.
            sample = std::tanh(instrument_.drive * sample);
        }
        for (Filter& filter : filters_) {
            sample = filter.process(sample);
        }
        return sample;
    }

    // These refer to the caller's objects, which must outlive the strand.
    const Note& note_;
    const Instrument& instrument_;
    const Wavetable& wave_;
    std::mt19937& random_;
    double frequency_;
    double vibrato_rate_;
    double tremolo_rate_;
    double wobble_phase_;
    double phase_;
    double phase_step_ = 0;
    double fm_depth_ = 0;
    std::vector<Filter> filters_;
};

} // namespace

void play_note(const Note& note, const Recipe& recipe, std::mt19937& random, Sound& sound) {
    const Instrument& instrument = note.instrument;
    const auto room_for = static_cast<std::size_t>(highest_harmonic / note.frequency);
    // At 440 Hz the first 34 harmonics stay. The instrument keeps its full list, by which
    // next_sample tells noise from a tone.
    const Wavetable wave(std::span(instrument.harmonics).first(std::min(instrument.harmonics.size(), room_for)));
    Strand(note, recipe, wave, random).add_to(sound);

    if (instrument.chorus_cents > 0) {
        // Quieter than the note itself, so that their beating never cancels it.
        for (const double side : {-1, 1}) {
            Note copy = note;
            // The strand fits this again in a loop, so there the detuning is rounded too.
            copy.frequency *= std::exp2(side * instrument.chorus_cents / 1200);
            copy.pan += 0.8 * side;
            copy.gain_db -= 8;
            Strand(copy, recipe, wave, random).add_to(sound);
        }
    }
}

} // namespace zuv::synth
