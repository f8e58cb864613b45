#pragma once

#include "engine/platform/scripted_player.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace zuv::drive {

/// One command being carried out. Whatever is wrong with it is thrown, and becomes the answer's error.
class Request {
public:
    Request(ScriptedPlayer& scripted, std::string_view line, nlohmann::ordered_json& reply)
        : player(scripted), answer(reply), unread_(line) {}

    ScriptedPlayer& player;
    nlohmann::ordered_json& answer;

    // The arguments, in their order.
    std::string word();
    /// All that is left, with its blanks.
    std::string rest();
    /// A whole number from 0 up.
    int count();
    float number();
    /// Given as X and Y from the top left; returned in the engine's terms.
    Vec2 place();
    Key key();
    /// Call it after the last argument and before acting.
    void end() const;

private:
    std::string_view unread_;
};

} // namespace zuv::drive
