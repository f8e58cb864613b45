#pragma once

#include "engine/scene/component.h"

#include <string>

namespace zuv {

/// The press of a creator's entry in the community lists: it searches for that creator's levels and opens them under
/// the creator's name, remembering where the list stood.
class button_creators final : public Component {
public:
    /// `index` is the entry's place in its list and `colour_index` the creator's profile colour; the list's kind
    /// `type` changes nothing on a press.
    void set_up(int index, std::string creator_ID, std::string creator_name, int type, int colour_index);

    void on_create() override;

    void TaskOnClick();

private:
    std::string this_creator_ID_;
    std::string this_creator_name_;
    int this_index_ = 0;
    int this_colour_ = 0;
};

} // namespace zuv
