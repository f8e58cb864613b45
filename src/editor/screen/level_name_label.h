#pragma once

#include "engine/scene/singleton.h"

#include <string_view>

namespace zuv {

class Text;

/// The level's name on the editor's level-name button.
class Text_level_name final : public SceneSingleton<Text_level_name> {
public:
    explicit Text_level_name(Node& parent_container) : parent_container_(&parent_container) {}

    /// Shows the level's name, or "level name" until it has one.
    void on_create() override;
    /// An empty name leaves the label empty.
    void update_lv_name(std::string_view name);

    const Text* label() const { return this_text_.get(); }

private:
    Ref<Node> parent_container_;
    Ref<Text> this_text_;
};

} // namespace zuv
