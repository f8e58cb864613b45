/*
 * Fills the buttons of the world and level carousels with saved progress and reports which of them
 * is in focus. Each kind of button writes its own texts and marks first, then passes its focus
 * callback to the shared Initialize, which ties it to the item's ScaleWhenCentred.
 */
#include "menu/select/select_items.h"

#include "engine/scene/node.h"
#include "menu/select/level_select_manager.h"
#include "menu/select/snapping_carousel.h"
#include "state/store/progress.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>

namespace zuv {
namespace {

float share(SaveDataManager::LevelCount count) {
    // A total of 0 gives an empty share instead of a division by zero. The casts come before the
    // division: 3 of 20 is 0.15, where integers would give 0.
    return count.total > 0 ? static_cast<float>(count.done) / static_cast<float>(count.total) : 0.0F;
}

std::string fraction(SaveDataManager::LevelCount count) {
    return fmt::format("{}/{}", count.done, count.total);
}

} // namespace

// The listener reads the list and the number when it fires, so both may be filled in after it is
// added. Call this once per item: a second call would append its callback to the first. Without a
// ScaleWhenCentred the callback is kept, but nothing here calls it.
void OfflineSelectButtonBase::Initialize(std::function<void(int)> focussedCallback, int index) {
    if (auto* scaling = node().get<ScaleWhenCentred>()) {
        scaling->AddListener([this] {
            // Every frame of a drag comes here: no copy of the list.
            for (std::size_t i = 0; i < onItemInFocus.size(); ++i) {
                onItemInFocus[i](number);
            }
        });
    }
    if (focussedCallback) {
        onItemInFocus.push_back(std::move(focussedCallback));
    }
    // Listeners get a number counted from 1, ready to show: index 0 reports 1.
    number = index + 1;
}

void ProgressBar::set(float value) const {
    if (fill) {
        // A share outside 0 to 1 is cut to that range, so the fill never outgrows its track: with
        // a width of 200, 0.5 gives 100 and 1.2 gives 200.
        fill->rect().set_size({width * std::clamp(value, 0.0F, 1.0F), fill->rect().size().y});
    }
}

ProgressBar add_progress_bar(Node& parent, float width, float height, Colour colour, float y) {
    Image& track = add_image(parent, shapes::rounded_box(height / 2), colour.with_alpha(0.25F));
    track.decorative().sized(width, height).at(0, y);
    Image& fill = add_image(track.node(), shapes::rounded_box(height / 2), colour).decorative();
    // Anchor and pivot both sit on the left edge, so the fill grows to the right only. It starts
    // with no width, and the bar looks empty until set() is called.
    fill.anchored({0, 0.5F}).pivoted({0, 0.5F}).sized(0, height);
    return {.fill = &fill, .width = width};
}

void UnlockedWorldSelectButton::Initialize(int worldIndex, int levelsCompleted, int maxLevelInWorld,
                                           std::function<void(int)> focussed) {
    parts_.overallProgressImage.set(share({levelsCompleted, maxLevelInWorld}));
    parts_.worldNumberText.set_text(fmt::format("{}", worldIndex + 1));
    parts_.worldProgress.set_text(fmt::format("{}/{}", levelsCompleted, maxLevelInWorld));
    // The rings read their counts from the saves by world, while the overall bar and its text use
    // the counts handed in.
    parts_.backgroundTapsRing.set(share(SaveDataManager::GetTapObjectiveComplete(worldIndex)));
    parts_.backgroundTimeRing.set(share(SaveDataManager::GetTimeObjectiveComplete(worldIndex)));
    OfflineSelectButtonBase::Initialize(std::move(focussed), worldIndex);
}

void LockedWorldSelectButton::Initialize(int worldIndex, int levelsUnlockThreshold,
                                         std::function<void(int)> onFocussed) {
    worldNumberText_->set_text(fmt::format("{}", worldIndex + 1));
    // The threshold is only shown here; whether the world is locked was decided by whoever made
    // this button.
    worldLevelsRequiredText_->set_text(fmt::format("{}", levelsUnlockThreshold));
    OfflineSelectButtonBase::Initialize(std::move(onFocussed), worldIndex);
}

void LevelSelectButton::Unlock(int worldIndex, int levelIndex, std::function<void(int)> onLevelSelected,
                               std::function<void(int)> onLevelFocussed) {
    // The press reports this index, counted from 0, while the focus callback gets the number
    // counted from 1.
    index = levelIndex;
    onLevelSelectedFunction = std::move(onLevelSelected);
    const IndividualSaveDataEntry& entry = SaveDataManager::GetEntryFromWorldAndLevel(worldIndex, levelIndex);
    // Either mark may be absent from a button, and is then left out.
    if (tapsTakenImage_) {
        tapsTakenImage_->set_enabled(entry.tapsComplete);
    }
    if (timeTakenImage_) {
        timeTakenImage_->set_enabled(entry.timeComplete);
    }
    OfflineSelectButtonBase::Initialize(std::move(onLevelFocussed), levelIndex);
}

void LevelSelectButton::OnSelected() const {
    // A press before Unlock finds no function and does nothing.
    if (onLevelSelectedFunction) {
        onLevelSelectedFunction(index);
    }
}

void TapsForWorldUI::on_enable() {
    if (auto* text = node().get<Text>()) {
        // The world is read at the moment of enabling, so WORLD_INDEX must be set before; a later
        // change shows only when the node is enabled again.
        text->set_text(fraction(SaveDataManager::GetTapObjectiveComplete(LevelSelectManager::WORLD_INDEX)));
    }
}

void TimeForWorldUI::on_enable() {
    if (auto* text = node().get<Text>()) {
        text->set_text(fraction(SaveDataManager::GetTimeObjectiveComplete(LevelSelectManager::WORLD_INDEX)));
    }
}

} // namespace zuv
