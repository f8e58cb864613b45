#pragma once

#include "drive/request.h"

/// The followers pop-up, the follow actions and the reactions pop-up, with prepared lists.
namespace zuv::drive {

void open_followers(Request& request);
void follow_creator(Request& request);
void unfollow_creator(Request& request);
void describe_following(Request& request);
void open_reactions(Request& request);

} // namespace zuv::drive
