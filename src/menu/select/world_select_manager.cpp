/*
 * Fills the world carousel with an item for each world, keeps the heading in step with the one in
 * focus, and leaves for the level select or a side screen. `GenerateScreen` runs at the start and
 * again, after `DestroyScreen`, when the screen is shown again, so that the items reflect current
 * progress. World indexes count from 0, while the numbers reported by items count from 1.
 */
#include "menu/select/world_select_manager.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/widgets/layout.h"
#include "menu/select/level_select_manager.h"
#include "screens/analytics/analytics.h"
#include "state/levels/worlds.h"
#include "state/store/progress.h"

#include <fmt/format.h>

#include <algorithm>

namespace zuv {

WorldSelectManager::WorldSelectManager(const Scene& scene) : scene_(scene) {}

void WorldSelectManager::on_start() {
    PreGameUIScreen::on_start();
    GenerateScreen(true);
}

void WorldSelectManager::OnScreenReenabled() {
    PreGameUIScreen::OnScreenReenabled();
    DestroyScreen();
    // Read before the rebuild changes the row; `GenerateScreen(false)` then returns the player to
    // this position.
    lastScrollRectValue = scene_.snapHelper.scrollRect->position();
    GenerateScreen(false);
}

void WorldSelectManager::GenerateScreen(bool firstPlay) {
    AnalyticsManager::SendEvent(AnalyticsManager::ANALYTIC_ID::OFFLINE_WORLD_SELECT_ENTERED);
    ScrollView& scroll = *scene_.snapHelper.scrollRect;
    const int n = SaveDataManager::GetNumberOfWorlds();
    scene_.snapHelper.NumberOfScreens(n);
    const float step = carousel_step(n);
    // Kept within the row: with 5 worlds a value of 7 becomes 4, and with no worlds the result is
    // 0.
    const int furthest =
        std::min(std::max(SaveDataManager::GetFurthestWorldUnlocked(), MINIMUM_WORLD_UNLOCK_VALUE), std::max(n - 1, 0));
    Node& content = scene_.scrollParent.node();
    for (int w = 0; w < n; ++w) {
        int threshold = 0;
        const bool unlocked = SaveDataManager::GetWorldUnlocked(w, threshold) || w <= MINIMUM_WORLD_UNLOCK_VALUE;
        OfflineWorldSelectButtonBase* item = nullptr;
        auto focussed = [this](int number) { OnNewWorldInFocus(number); };
        if (unlocked) {
            UnlockedWorldSelectButton& button =
                scene_.unlockedWorldButton(content, w, [this, w] { OnButtonClicked(w); });
            const SaveDataManager::LevelCount progress = SaveDataManager::GetProgressInWorld(w);
            button.Initialize(w, progress.done, progress.total, focussed);
            item = &button;
        } else {
            LockedWorldSelectButton& button = scene_.lockedWorldButton(content);
            button.Initialize(w, threshold, focussed);
            item = &button;
        }
        item->node().set_name(fmt::format("world {}", w + 1));
        // Gives the item the scroll position that centres it: with 5 worlds the step is 0.25, so
        // index 2 is centred at 0.5.
        item->node().get<ScaleWhenCentred>()->Initialize(step, step * static_cast<float>(w), scroll);
    }
    auto* row = content.get<RowLayout>();
    // The margins let the first and last items reach the middle. On a page 640 wide each is (640 -
    // 300) / 2 = 170. They must be set before the row's width is read.
    const float margin = (scene_.parentRect.size().x - scene_.itemWidth) * 0.5F;
    row->padding.left = margin;
    row->padding.right = margin;
    scene_.scrollParent.set_size({row->width(), scene_.scrollParent.size().y});
    row->arrange();

    const float target = step * static_cast<float>(furthest);
    // Opens on the furthest world the first time and otherwise keeps the last position. Both ways
    // use `reset_scroll_rect`, which also tells the new items where they stand if the position is
    // unchanged.
    if (previousUnlockScrollValue != target && firstPlay) {
        reset_scroll_rect(scene_.snapHelper, target);
        previousUnlockScrollValue = target;
    } else {
        reset_scroll_rect(scene_.snapHelper, lastScrollRectValue);
    }
}

void WorldSelectManager::DestroyScreen() {
    destroy_items(scene_.scrollParent.node(), scene_.snapHelper);
}

void WorldSelectManager::OnNewWorldInFocus(int worldNumber) {
    scene_.worldNumberText.set_text(fmt::format("{}", worldNumber));
}

void WorldSelectManager::OnButtonClicked(int index) {
    // Ignores a press that comes while the screen is already leaving, which would change the
    // chosen world midway.
    if (removing()) {
        return;
    }
    // Stored before the transition starts, so that the choice is in place when the level select is
    // loaded.
    LevelSelectManager::WORLD_INDEX = index;
    StartTransitionToNewScene(scene_.openScene.sceneToLoad, [this] { LoadLevelSelect(); });
}

void WorldSelectManager::LoadLevelSelect() {
    scene_.openScene.OpenNewScene();
}

void WorldSelectManager::OpenSideScreen(const char* scene_name) {
    // The callback runs later and keeps its own copy of the name, so it does not depend on the
    // caller's pointer.
    std::string name = scene_name;
    StartTransitionToNewScene(name, [name] { world().load_scene(name, World::Load::additive); });
}

} // namespace zuv
