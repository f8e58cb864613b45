#pragma once

#include "engine/widgets/group.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "menu/select/select_items.h"
#include "menu/select/snapping_carousel.h"
#include "ui/screens/screen_zoom.h"

#include <functional>

namespace zuv {

/// The levels of one world in a snapping carousel; a press of an unlocked one plays it offline. Leaving the level
/// comes back here, and the carousel glides to a level that has opened meanwhile.
class LevelSelectManager : public PreGameUIScreen {
public:
    /// How the scene makes the carousel's items, and where they go.
    struct Scene {
        /// Under `content`, for the level of that index, its press bound to `OnSelected`.
        std::function<LevelSelectButton&(Node& content, int level)> levelSelectButton;
        std::function<OfflineLevelSelectButtonBase&(Node& content)> lockedLevelButton;
        float itemWidth;
        ScrollRectSnapHelper& snapHelper;
        Rect& scrollViewContent;
        Rect& pageCanvas;
        Text& worldProgressText;
        Text& levelNumberText;
        /// Takes the pointer, or lets it pass while the carousel glides.
        Group& input;
        /// Names the game scene.
        OpenScene& openScene;
    };
    explicit LevelSelectManager(const Scene& scene);

    /// The chosen world, from 0.
    static inline int WORLD_INDEX = 0;
    /// Levels with an index below this show unlocked whatever the progress: a debug aid that settings step.
    static inline int MINIMUM_LEVEL_UNLOCK_VALUE = 0;

    float lastScrollRectValue = -1;
    float previousUnlockScrollValue = 0;
    float spacingBetweenObjects = 400;
    int lastCompletedLevel = -1;

    void on_create() override;
    void on_start() override;
    void OnScreenReenabled() override;
    void ReadyToRemoveScreen() override;

    void LoadScreen();
    void DestroyScreen();
    void OnLevelSelected(int index);
    void OnNewLevelInFocus(int levelNumber);
    /// The zoom-in has ended: glides to a level that opened since the last visit.
    void OnTransitionInFinished();

    /// When a level started here is left: brings this screen back in place of the menus, and answers whether there
    /// was one to bring back.
    static bool return_from_level();
    /// Whether the level being played was started here.
    static bool level_started_here();

private:
    float target() const;

    Scene scene_;
    bool leaving_for_level_ = false;
};

} // namespace zuv
