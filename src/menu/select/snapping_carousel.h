#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/scroll_view.h"

#include <functional>
#include <vector>

namespace zuv {

/// The distance between the centres of neighbouring items of a carousel of `count`, in the scroll view's position.
/// A lone item sits at 0, so that no position is a division by zero.
float carousel_step(int count);

/// Snaps a carousel of equally wide items to the nearest item after a drag, or one item further on a quick flick, and
/// glides to a position set by code. Position 0 centres the first item and 1 the last.
class ScrollRectSnapHelper final : public Component {
public:
    explicit ScrollRectSnapHelper(ScrollView& scroll) : scrollRect(&scroll) {}

    float ThrowSpeed = 5;
    float FlickPercentThreshold = 0.05F;
    float FlickTimeThreshold = 0.2F;
    float screenStep = 0.5F;
    float desiredScreenPos = 0;
    float dragStartPos = 0;
    double flickStartTimeStamp = 0;
    bool canAnimate = false;
    Ref<ScrollView> scrollRect;

    int NumberOfScreens() const { return numberOfScreens_; }
    void NumberOfScreens(int count);

    /// Stays where the scroll view was put directly, with no glide pulling it elsewhere.
    void Reset(float desiredPos);
    /// Glides to `newPos`, unless a glide is running already.
    void SetEndTarget(float newPos);

    void OnBeginDrag();
    void OnEndDrag();
    /// Glides an item on for each notch, from the item it is at or gliding to; away from the player goes back.
    void OnWheel(float notches);

    void on_create() override;
    void on_frame() override;

private:
    int numberOfScreens_ = 3;
};

/// Enlarges an item of a carousel as it nears the centre, and tells its listeners on every move while it is within
/// half a step of it.
class ScaleWhenCentred final : public Component {
public:
    Vec3 startScale{1};
    float scaleToAdd = 0.5F;
    float centreValueInScrollRect = 0;
    float distanceBetweenObjects = 0;
    float distanceFromCentre = 0.5F;
    std::vector<std::function<void()>> onFocussed;

    void AddListener(std::function<void()> focussed) { onFocussed.push_back(std::move(focussed)); }
    void Initialize(float distanceBetweenObj, float centreValue, ScrollView& scrollRectToListenTo);
    void UnInitialize(ScrollView& rect);
    /// The scroll view's position `x` changed.
    void on_scroll(float x);

    void on_create() override { startScale = node().scale(); }
};

/// Puts the carousel at `position` a moment after it has been laid out, and keeps it there.
void reset_scroll_rect(ScrollRectSnapHelper& helper, float position);
/// Destroys the items under `content`, each stopping to follow the carousel's scroll view first.
void destroy_items(Node& content, ScrollRectSnapHelper& helper);

} // namespace zuv
