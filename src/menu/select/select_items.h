#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

#include <functional>
#include <vector>

namespace zuv {

/// An item of the world or level carousel: while it is in focus it reports its number, its index + 1.
class OfflineSelectButtonBase : public Component {
public:
    int number = 0;
    std::vector<std::function<void(int)>> onItemInFocus;

    /// Needs the item's `ScaleWhenCentred`.
    void Initialize(std::function<void(int)> focussedCallback, int index);
};

class OfflineWorldSelectButtonBase : public OfflineSelectButtonBase {};
class OfflineLevelSelectButtonBase : public OfflineSelectButtonBase {};

/// A bar that shows a share from 0 to 1 by how much of it is filled.
struct ProgressBar {
    Ref<Image> fill;
    float width = 0;

    void set(float share) const;
};
ProgressBar add_progress_bar(Node& parent, float width, float height, Colour colour, float y);

class UnlockedWorldSelectButton final : public OfflineWorldSelectButtonBase {
public:
    struct Parts {
        Text& worldNumberText;
        Text& worldProgress;
        ProgressBar overallProgressImage;
        ProgressBar backgroundTapsRing;
        ProgressBar backgroundTimeRing;
    };
    explicit UnlockedWorldSelectButton(const Parts& parts) : parts_(parts) {}

    void Initialize(int worldIndex, int levelsCompleted, int maxLevelInWorld, std::function<void(int)> focussed);

private:
    Parts parts_;
};

class LockedWorldSelectButton final : public OfflineWorldSelectButtonBase {
public:
    LockedWorldSelectButton(Text& world_number, Text& levels_required)
        : worldNumberText_(&world_number), worldLevelsRequiredText_(&levels_required) {}

    void Initialize(int worldIndex, int levelsUnlockThreshold, std::function<void(int)> onFocussed);

private:
    Ref<Text> worldNumberText_;
    Ref<Text> worldLevelsRequiredText_;
};

class LevelSelectButton final : public OfflineLevelSelectButtonBase {
public:
    /// Either mark may be absent.
    LevelSelectButton(Image* taps_taken, Image* time_taken)
        : tapsTakenImage_(taps_taken), timeTakenImage_(time_taken) {}

    int index = 0;
    std::function<void(int)> onLevelSelectedFunction;

    void Unlock(int worldIndex, int levelIndex, std::function<void(int)> onLevelSelected,
                std::function<void(int)> onLevelFocussed);
    void OnSelected() const;

private:
    Ref<Image> tapsTakenImage_;
    Ref<Image> timeTakenImage_;
};

/// "met/all" of the chosen world's levels with the taps target met, each time it is shown.
class TapsForWorldUI final : public Component {
public:
    void on_enable() override;
};

/// "met/all" of the chosen world's levels with the time target met, each time it is shown.
class TimeForWorldUI final : public Component {
public:
    void on_enable() override;
};

} // namespace zuv
