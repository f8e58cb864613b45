/*
 * Splits a line into words and turns words into numbers and pitches. Everything that takes a word
 * goes through peek, which throws at the end of the line, and numbers go through parse_number,
 * which checks their range.
 */
#include "synth/words.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace zuv::synth {

Words::Words(const std::string& line) {
    std::istringstream stream(line);
    // Only a '#' at the start of a word begins a comment, so "C#4" is kept.
    for (std::string word; stream >> word && !word.starts_with('#');) {
        words_.push_back(word);
    }
}

const std::string& Words::peek() const {
    if (empty()) {
        throw std::runtime_error("the line ends too soon");
    }
    return words_[next_];
}

std::string Words::take() {
    std::string word = peek();
    ++next_;
    return word;
}

double Words::number(double least, double most) {
    return parse_number(take(), least, most);
}

std::string Words::rest() {
    std::string text = take();
    while (!empty()) {
        text += ' ' + take();
    }
    return text;
}

double parse_number(std::string_view word, double least, double most) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    // The whole word must be used up, so "12x" is refused. The negated test also refuses NaN, for
    // which every comparison is false.
    if (error != std::errc{} || end != word.end() || !(value >= least && value <= most)) {
        throw std::runtime_error(fmt::format("'{}' is not a number from {} to {}", word, least, most));
    }
    return value;
}

double parse_pitch(std::string_view word) {
    if (word.ends_with("Hz")) {
        return parse_number(word.substr(0, word.size() - 2), 20, 16'000);
    }
    constexpr std::array names{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    constexpr int a4 = 4 * 12 + 9;
    // All but the last character is the name, so the octave is a single digit.
    const auto name = std::ranges::find(names, word.substr(0, word.size() - 1));
    if (name == names.end()) {
        throw std::runtime_error(fmt::format("'{}' is not a note", word));
    }
    const double octave = parse_number(word.substr(word.size() - 1), 0, 8);
    // Counts semitones from C0, where A4 is 57. "F#3" is 36 + 6 = 42, which is 15 below and gives
    // about 185 Hz.
    return 440 * std::exp2((12 * octave + static_cast<double>(name - names.begin()) - a4) / 12);
}

} // namespace zuv::synth
