#pragma once

#include <string>
#include <vector>

// What the recipe files describe; recipes/README.md explains each value to whoever edits them.
// Times are in seconds and frequencies in hertz.
namespace zuv::synth {

struct Envelope {
    double attack = 0.005;
    double decay = 1;
    double sustain = 1;
    double release = 0.05;
};

/// A sine wave that bends the phase of the tone: bright at first, then dying away like a struck thing's overtones.
struct Modulator {
    double ratio = 1;
    double depth = 0;
    double decay = 1;
};

struct Cutoff {
    double value = 0;
    bool follows_note = false; ///< Whether the value is a multiple of the note's frequency.

    [[nodiscard]] double hertz(double note) const { return follows_note ? value * note : value; }
};

enum class FilterKind { lowpass, bandpass, highpass };

struct FilterSweep {
    FilterKind kind = FilterKind::lowpass;
    Cutoff from;
    Cutoff to;
    double time = 1;
    double resonance = 0.7;
};

struct Bend {
    double semitones = 0;
    double time = 1;
};

struct Wobble {
    double rate = 0;
    double depth = 0;
};

struct Instrument {
    std::vector<double> harmonics{1}; ///< The strength of each, from the fundamental up. None means noise.
    Envelope envelope;
    Modulator fm;
    std::vector<FilterSweep> filters;
    Bend bend;
    Wobble vibrato;
    Wobble tremolo;
    double drive = 0;
    double chorus_cents = 0;
};

struct Note {
    Instrument instrument;
    double frequency = 0;
    double start = 0;
    double held = 0;
    double gain_db = 0;
    double pan = 0;
};

struct Echo {
    double level = 0;
    double delay = 0;
};

struct Room {
    double level = 0;
    double time = 0;
};

/// All that is needed to render one clip.
struct Recipe {
    std::string name;
    double length = 0;
    bool loop = false;
    double loudness_db = -20;
    Echo echo;
    Room room;
    std::vector<Note> notes;
};

} // namespace zuv::synth
