#include "online/sections/section_starters.h"

#include "engine/pending.h"

namespace zuv::GameServiceManager {

namespace {

void not_yet(const char* what, const Action& on_fail) {
    PENDING(what);
    if (on_fail) {
        on_fail();
    }
}

} // namespace

void GetLevels(Action, Action on_fail) {
    not_yet("fetch the explore sections", on_fail);
}

void Get_FOLLOWING_CREATOR_info(Action, Action on_fail) {
    not_yet("fetch the followed creators", on_fail);
}

void check_if_creator_exists(Action, Action on_fail) {
    not_yet("ask whether the creator exists", on_fail);
}

void GetLevels_FOCUS(Action, Action on_fail) {
    not_yet("fetch the competition's sections", on_fail);
}

void Get_TOP_CREATOR_info(Action, Action on_fail) {
    not_yet("fetch the top creators", on_fail);
}

void Get_MY_PLAYER_INFO(Action, Action on_fail) {
    not_yet("fetch the player's own record", on_fail);
}

void Get_Searched_ALL(Action, Action on_fail) {
    not_yet("fetch the search's results", on_fail);
}

} // namespace zuv::GameServiceManager
