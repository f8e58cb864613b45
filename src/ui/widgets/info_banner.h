#pragma once

#include "engine/scene/singleton.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace zuv {

/// A one-line notice on a coloured strip in the menus: that progress is not saved to the cloud, or a message that
/// the remote settings address to this player. It keeps its last notice until the next one is written.
class INFO final : public SceneSingleton<INFO> {
public:
    /// The issues of the cloud save that it can tell.
    enum class CloudIssue { no_account = 1, no_connection = 2 };

    explicit INFO(Node& parent_canvas) : parent_canvas_(&parent_canvas) {}

    /// Shows the strip, except in the create menu, where it would cover the editor's buttons.
    void show_info();
    void hide_info();
    /// Any other issue only shows the strip with what it held.
    void cloud_save_inactive(int issue);
    void private_message();

    bool shown() const { return image_ && image_->node().active(); }
    const std::string& text() const;

    void on_create() override;

private:
    void write(std::string text, Colour strip);

    Ref<Node> parent_canvas_;
    Ref<Text> info_text_;
    Ref<Image> image_;
};

} // namespace zuv
