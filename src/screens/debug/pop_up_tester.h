#pragma once

#include <string>

namespace zuv {
class Node;

/// The overlay's pop-up tester: each number opens one pop-up of the catalogue with the texts its callers give it.
/// Numbers outside the tester's table open nothing.
inline constexpr int highest_test_pop_up = 26;

/// `overlay` is where the purchase offers place their celebration.
void open_test_pop_up(int number, const Node& overlay);
/// What the number opens, for the tester's label: "question 3", "notification 7", ..., or "nothing".
std::string test_pop_up_name(int number);

} // namespace zuv
