#pragma once

#include "engine/scene/object.h"
#include "engine/widgets/rect.h"

#include <string>
#include <string_view>

namespace zuv {

class Image;
class Node;
class Text;

/// The reactions 0 to 19 that the service takes; 0 is none.
inline constexpr int reaction_count = 20;

/// The picture of a player's reaction on a row of a level's players: the emoji of that reaction, or for none the
/// add-a-reaction picture. The reactions pop-up shows the chosen one on the row that opened it.
class ReactionPicture final : public Widget, public Placeable<ReactionPicture> {
public:
    explicit ReactionPicture(float size) : size_(size) {}

    void on_create() override;
    /// Any number outside the reactions shows the add-a-reaction picture.
    void show(int reaction);
    int reaction() const { return reaction_; }

private:
    Ref<Image> add_picture_;
    Ref<Text> emoji_;
    float size_;
    int reaction_ = 0;
};

/// A reaction picture of `size` under `parent`, showing `reaction`. The caller places it and makes it a button.
ReactionPicture& add_reaction_picture(Node& parent, int reaction, float size = 70);

/// The emoji of a reaction, 1 to 19; empty for 0 (none) and for any number outside them.
std::string_view reaction_emoji(int reaction);

} // namespace zuv

/// The follow pop-ups of the community pages: the player's followers, the follow actions every community pop-up uses,
/// and the reactions a player leaves on a level.
namespace zuv::POP_UP_generic {

/// The players who follow me (`SaveDataManager::CURRENT_FOLLOWERS`), each with a follow-back or an unfollow button.
void create_FOLLOWERS_popup(const std::string& this_title, bool refreshing);

/// Closes the pop-up on top and follows the creator named in `SaveDataManager::CURRENT_ONLINE_LEVEL_PLAYER_NAME`
/// into `Explore_Manager::following_save_creator_index` (-1: the first free slot), once the service has confirmed
/// the creator. A creator already followed, or a follow with every slot taken, is neither counted nor sent.
void follow_this_creator();
/// Closes the pop-up on top, empties every slot of that creator and tells the service.
void unfollow_this_creator();

/// The twenty reaction buttons for the current online level. The chosen reaction is sent and shown on
/// `parent_button_image`, the row's picture that opened the pop-up (nothing is shown if it has gone).
/// `previous_scroll_pos` is not read.
void create_level_reactions(bool refreshing, int previous_scroll_pos, Ref<ReactionPicture> parent_button_image);
void create_emoji_buttons(int num_buttons, Node& parent, Ref<ReactionPicture> parent_button_image);
/// The reaction of button `button_index`: the same number for 0 to 19, 0 for any other.
int get_emoji_positions(int button_index);

} // namespace zuv::POP_UP_generic
