#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zuv::synth {

/// The words of one line of a recipe, taken from left to right. Whatever is missing or malformed throws.
class Words {
public:
    /// Leaves out a comment, which runs from a word that starts with '#'.
    explicit Words(const std::string& line);

    [[nodiscard]] bool empty() const { return next_ == words_.size(); }
    [[nodiscard]] const std::string& peek() const;
    std::string take();
    double number(double least, double most);
    /// All the remaining words, as one text.
    std::string rest();

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

double parse_number(std::string_view word, double least, double most);

/// The frequency of a note such as "F#3" (with A4 at 440 Hz), or of "2500Hz".
double parse_pitch(std::string_view word);

} // namespace zuv::synth
