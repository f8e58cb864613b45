#pragma once

#include <array>
#include <string_view>

namespace zuv::POP_UP_generic {

/// The reactions a player can leave on a level, by the number that is stored and sent: 0 is no reaction, and the
/// reaction i is entry i - 1 here.
inline constexpr std::array<std::string_view, 20> emojis{
    "😀", "😂", "😍", "😎", "🤯", "😱", "😡", "😭", "🥱", "🤔", "👍", "👎", "👏", "🙌", "🔥", "💯", "❤️", "⭐", "🎵", "🏆",
};

} // namespace zuv::POP_UP_generic
