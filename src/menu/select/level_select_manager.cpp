/*
 * Runs the level carousel of the chosen world, and the way into a level and back. LoadScreen
 * builds the items from the saved progress, at the start and again whenever the screen is
 * re-enabled. A pressed level first starts the screen's transition out; ReadyToRemoveScreen then
 * opens the level and leaves this screen in a static slot, from which return_from_level takes it
 * back. The scroll positions kept between two builds let the carousel glide to a level opened in
 * the meantime.
 */
#include "menu/select/level_select_manager.h"

#include "core/events/events.h"
#include "core/game/game_manager.h"
#include "core/status/current_popup.h"
#include "core/status/open_menu.h"
#include "core/status/scene_names.h"
#include "engine/scene/events.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"
#include "engine/widgets/layout.h"
#include "menu/level_start.h"
#include "state/levels/worlds.h"
#include "state/store/progress.h"
#include "ui/background/ui_level_generation.h"
#include "ui/popups/stack.h"
#include "ui/screens/transitions.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace zuv {
namespace {

/// Presses wait while the carousel glides to a newly opened level.
constexpr double input_pause_seconds = 1;

/// The level select screen that a level in play was started from.
Ref<LevelSelectManager>& waiting_screen() {
    // One slot serves all screens: ReadyToRemoveScreen fills it and return_from_level empties it,
    // so at most one screen waits for a level.
    static Ref<LevelSelectManager> screen;
    return screen;
}

// The reference is taken by value, so it lives in the coroutine through the delay. It is tested
// afterwards because the group may be gone by then.
Routine ReEnableScrollRect(Ref<Group> input) {
    co_await delay(input_pause_seconds);
    if (input) {
        input->interactable = true;
    }
}

} // namespace

LevelSelectManager::LevelSelectManager(const Scene& scene) : scene_(scene) {}

void LevelSelectManager::on_create() {
    PreGameUIScreen::on_create();
    if (auto* background = UILevelGeneration::find()) {
        background->ChangeTint(fmt::format("World {}", WORLD_INDEX + 1));
    }
    // The event tells of any screen that became active, so those with another parent are passed
    // over.
    EventsManager::AddListener<OnNewScreenActiveEvent>(*this, [this](const OnNewScreenActiveEvent& event) {
        if (event.parent == &node()) {
            OnTransitionInFinished();
        }
    });
}

void LevelSelectManager::on_start() {
    PreGameUIScreen::on_start();
    LoadScreen();
}

void LevelSelectManager::OnScreenReenabled() {
    PreGameUIScreen::OnScreenReenabled();
    // Read before the items are destroyed and rebuilt, as LoadScreen may put the carousel back
    // here. A value other than -1 also tells LoadScreen that this is not the first build.
    lastScrollRectValue = scene_.snapHelper.scrollRect->position();
    DestroyScreen();
    LoadScreen();
}

// Scroll position of the level to play next. With levels 0 to 4 completed out of 20 and a step of
// 300, it is 5 * 300 = 1500. The inner max keeps the upper bound at 0 for a world without levels,
// since std::clamp needs bounds in order.
float LevelSelectManager::target() const {
    const int n = SaveDataManager::GetNumberOfLevelsInWorld(WORLD_INDEX);
    // In a finished world no level comes after the last completed one: the carousel rests on the last.
    const int next = std::clamp(lastCompletedLevel + 1, 0, std::max(n - 1, 0));
    return carousel_step(n) * static_cast<float>(next);
}

void LevelSelectManager::LoadScreen() {
    Node& content = scene_.scrollViewContent.node();
    auto* row = content.get<RowLayout>();
    row->spacing = spacingBetweenObjects;
    ScrollView& scroll = *scene_.snapHelper.scrollRect;
    const int n = SaveDataManager::GetNumberOfLevelsInWorld(WORLD_INDEX);
    const float step = carousel_step(n);
    auto focussed = [this](int number) { OnNewLevelInFocus(number); };
    for (int i = 0; i < n; ++i) {
        const IndividualSaveDataEntry& entry = SaveDataManager::GetEntryFromWorldAndLevel(WORLD_INDEX, i);
        // The loop must run in level order, because lastCompletedLevel moves along with it. With
        // levels 0 and 1 completed, level 2 follows the last completed one and opens, while level
        // 3 stays locked.
        const bool open = entry.completed || i == 0 || i < MINIMUM_LEVEL_UNLOCK_VALUE ||
                          (!entry.completed && i == lastCompletedLevel + 1);
        OfflineLevelSelectButtonBase* item = nullptr;
        if (open) {
            LevelSelectButton& button = scene_.levelSelectButton(content, i);
            button.Unlock(
                WORLD_INDEX, i, [this](int index) { OnLevelSelected(index); }, focussed);
            if (entry.completed) {
                lastCompletedLevel = i;
            }
            item = &button;
        } else {
            OfflineLevelSelectButtonBase& locked = scene_.lockedLevelButton(content);
            locked.Initialize(focussed, i);
            item = &locked;
        }
        item->node().set_name(fmt::format("level {}", i + 1));
        item->node().set_scale(1);
        // Each item learns the scroll position at which it stands in the centre, in the same units
        // as target(): item 3 rests at three steps.
        item->node().get<ScaleWhenCentred>()->Initialize(step, step * static_cast<float>(i), scroll);
    }
    // The page's width as the content measures it: the phone draws the carousel smaller.
    const float page_width = scene_.pageCanvas.size().x / content.scale().x;
    // Half of the spare width on each side lets the first and the last item reach the centre. A
    // page 1000 wide at a content scale of 0.5 measures 2000 here, so items 300 wide get a margin
    // of 850.
    const float margin = (page_width - scene_.itemWidth) * 0.5F;
    row->padding.left = margin;
    row->padding.right = margin;
    scene_.snapHelper.NumberOfScreens(n);
    // The row is measured only now, after its items are in and its padding is set.
    scene_.scrollViewContent.set_size({row->width(), scene_.scrollViewContent.size().y});
    row->arrange();

    const float goal = target();
    // On the first build the carousel starts at the goal, with nothing to glide to. Later, a
    // changed goal means a new level has opened: the carousel starts from the old goal, and
    // OnTransitionInFinished glides on from there. With the goal unchanged, it returns to where
    // the player left it. The exact float comparison works because equal levels give equal
    // products in target().
    if (lastScrollRectValue == -1) {
        reset_scroll_rect(scene_.snapHelper, goal);
        previousUnlockScrollValue = goal;
    } else {
        reset_scroll_rect(scene_.snapHelper,
                          previousUnlockScrollValue != goal ? previousUnlockScrollValue : lastScrollRectValue);
    }
    const SaveDataManager::LevelCount progress = SaveDataManager::GetProgressInWorld(WORLD_INDEX);
    scene_.worldProgressText.set_text(fmt::format("{}/{}", progress.done, progress.total));
}

void LevelSelectManager::DestroyScreen() {
    destroy_items(scene_.scrollViewContent.node(), scene_.snapHelper);
}

void LevelSelectManager::OnLevelSelected(int index) {
    // Once the screen is on its way out, a further press must not change the level already chosen.
    if (removing()) {
        return;
    }
    SaveDataManager::currentLvlIndex = index;
    SaveDataManager::currentWorldIndex = WORLD_INDEX;
    GameManager::GAME_MODE = GAMEMODE::OFFLINE;
    // Remembers that this departure is for a level, for ReadyToRemoveScreen to act on; a
    // transition that is refused leaves it false.
    leaving_for_level_ = StartTransitionToNewScene(scene_.openScene.sceneToLoad);
}

void LevelSelectManager::OnNewLevelInFocus(int levelNumber) {
    // The number already counts from 1, as the items report it.
    scene_.levelNumberText.set_text(fmt::format("{}", levelNumber));
}

void LevelSelectManager::ReadyToRemoveScreen() {
    // Read and cleared in one step, so that a later departure to another screen does not open a
    // level.
    if (std::exchange(leaving_for_level_, false)) {
        POP_UP_generic::current_popup = POP_UP_generic::POPUP_TYPE::EMPTY;
        // In the level, the level is the layer that the back key acts on, and its ways out come back here.
        Transition_Manager::MENU_LEVEL_GLOBAL_1 = false;
        Transition_Manager::MENU_LEVEL_GLOBAL_2 = false;
        Transition_Manager::MENU_LEVEL_GLOBAL_3 = true;
        // In a level: the end of a world's messages go on from the results only then.
        Create_Main_Menu::game_state = 2;
        // Set only when empty, so a way out installed elsewhere is kept.
        if (!Transition_Manager::hands.exit_to_menu) {
            Transition_Manager::hands.exit_to_menu = level_start::leave_level_for_menu;
        }
        // Stored before the level's scene opens, so level_started_here() already answers true
        // while it loads.
        waiting_screen() = this;
        scene_.openScene.OpenNewScene();
        if (auto* background = UILevelGeneration::find()) {
            background->Unload();
        }
    }
    PreGameUIScreen::ReadyToRemoveScreen();
}

void LevelSelectManager::OnTransitionInFinished() {
    const float goal = target();
    // Nothing to do on the first showing or while the next level is still the same one.
    if (previousUnlockScrollValue == goal || lastScrollRectValue == -1) {
        return;
    }
    scene_.input.interactable = false;
    start_routine(*this, ReEnableScrollRect(&scene_.input));
    scene_.snapHelper.SetEndTarget(goal);
    // Recorded as soon as the glide is ordered, so the next return with the same goal does not
    // glide again.
    previousUnlockScrollValue = goal;
}

bool LevelSelectManager::level_started_here() {
    return static_cast<bool>(waiting_screen());
}

bool LevelSelectManager::return_from_level() {
    // Taking the screen out of the slot makes a second call return false and change nothing.
    LevelSelectManager* screen = std::exchange(waiting_screen(), nullptr).get();
    if (!screen) {
        return false;
    }
    if (Node* level = world().find_scene(scene_names::game)) {
        world().unload_scene(*level);
    }
    // Whichever way the level was left, none of its panels is still counted as open over the screen.
    POP_UP_generic::set_all_popups_to_empty();
    // Back on the level select, which is not the title: the back key does not offer to quit here.
    Transition_Manager::MENU_LEVEL_GLOBAL_1 = false;
    Transition_Manager::MENU_LEVEL_GLOBAL_2 = false;
    Transition_Manager::MENU_LEVEL_GLOBAL_3 = false;
    Create_Main_Menu::game_state = 1;
    // Comes after the level is unloaded and the menu state is set back, and rebuilds the carousel
    // with the progress made in the level.
    screen->OnScreenReenabled();
    return true;
}

} // namespace zuv
