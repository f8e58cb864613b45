#pragma once

#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "menu/select/select_items.h"
#include "menu/select/snapping_carousel.h"
#include "ui/screens/screen_zoom.h"

#include <functional>

namespace zuv {

/// The worlds in a snapping carousel; a press of an unlocked one opens its levels.
class WorldSelectManager : public PreGameUIScreen {
public:
    /// How the scene makes the carousel's items, and where they go.
    struct Scene {
        /// Under `content`, for the world of that index; `pressed` is the press of its button.
        std::function<UnlockedWorldSelectButton&(Node& content, int world, std::function<void()> pressed)>
            unlockedWorldButton;
        std::function<LockedWorldSelectButton&(Node& content)> lockedWorldButton;
        float itemWidth;
        ScrollRectSnapHelper& snapHelper;
        Rect& scrollParent;
        Rect& parentRect;
        Text& worldNumberText;
        /// Names the level select scene.
        OpenScene& openScene;
    };
    explicit WorldSelectManager(const Scene& scene);

    /// Worlds with an index up to this show unlocked whatever the progress: a debug aid that settings step.
    static inline int MINIMUM_WORLD_UNLOCK_VALUE = 0;

    float lastScrollRectValue = 0;
    float previousUnlockScrollValue = -1;

    void on_start() override;
    void OnScreenReenabled() override;

    void GenerateScreen(bool firstPlay);
    void DestroyScreen();
    void OnNewWorldInFocus(int worldNumber);
    void OnButtonClicked(int index);
    void LoadLevelSelect();
    /// Leaves for one of the screens beside the worlds: the settings, the shop or the profile.
    void OpenSideScreen(const char* scene_name);

private:
    Scene scene_;
};

} // namespace zuv
