#pragma once

#include "engine/scene/singleton.h"
#include "engine/widgets/text.h"

namespace zuv {

/// The deltas counter of the menus. It shows the balance when it is made and when asked to again.
class ZUVS_UI final : public SceneSingleton<ZUVS_UI> {
public:
    explicit ZUVS_UI(Node& parent_canvas) : parent_canvas_(&parent_canvas) {}

    void refresh_new_DELTAS();
    /// Null until the scene has started.
    Text* zuvs_text() const { return zuvs_text_.get(); }

    void on_start() override;

private:
    Ref<Node> parent_canvas_;
    Ref<Text> zuvs_text_;
};

/// The counter of the likes that the player's levels have received and that are not spent yet.
class Likes_UI final : public SceneSingleton<Likes_UI> {
public:
    explicit Likes_UI(Node& parent_canvas) : parent_canvas_(&parent_canvas) {}

    void refresh_new_likes();
    Text* likes_text() const { return likes_text_.get(); }

    void on_start() override;

private:
    Ref<Node> parent_canvas_;
    Ref<Text> likes_text_;
};

/// The header's count of built-in levels completed. It counts afresh each time it is switched on, since levels are
/// completed only while it is away.
class HeaderUI final : public Component {
public:
    explicit HeaderUI(Text& stars_text) : starsText_(&stars_text) {}

    void on_enable() override;

private:
    Ref<Text> starsText_;
};

} // namespace zuv
