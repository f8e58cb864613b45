#include "menu/select/snapping_carousel.h"

#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace zuv {
namespace {

/// How long the layout of a fresh carousel takes to settle before its position means anything.
constexpr double layout_settle_seconds = 0.05;

} // namespace

float carousel_step(int count) {
    return count > 1 ? 1.0F / static_cast<float>(count - 1) : 0.0F;
}

void ScrollRectSnapHelper::NumberOfScreens(int count) {
    numberOfScreens_ = count;
    screenStep = carousel_step(count);
}

void ScrollRectSnapHelper::Reset(float desiredPos) {
    desiredScreenPos = desiredPos;
    canAnimate = false;
}

void ScrollRectSnapHelper::SetEndTarget(float newPos) {
    if (canAnimate) {
        return;
    }
    desiredScreenPos = newPos;
    canAnimate = true;
}

void ScrollRectSnapHelper::OnBeginDrag() {
    canAnimate = false;
    dragStartPos = scrollRect ? scrollRect->position() : 0;
    flickStartTimeStamp = world().time().seconds();
}

void ScrollRectSnapHelper::OnEndDrag() {
    if (!scrollRect) {
        return;
    }
    const float current = scrollRect->position();
    if (screenStep > 0) {
        desiredScreenPos = std::clamp(std::nearbyint(current / screenStep) * screenStep, 0.0F, 1.0F);
        const bool quick = world().time().seconds() - flickStartTimeStamp < FlickTimeThreshold;
        const float moved = current - dragStartPos;
        if (quick && std::abs(moved) > FlickPercentThreshold) {
            desiredScreenPos = std::clamp(desiredScreenPos + std::copysign(screenStep, moved), 0.0F, 1.0F);
        }
    } else {
        desiredScreenPos = 0;
    }
    // The snap takes over from the scroll view's own glide.
    scrollRect->stop();
    canAnimate = true;
}

void ScrollRectSnapHelper::OnWheel(float notches) {
    if (!scrollRect || screenStep <= 0 || notches == 0) {
        return;
    }
    // A quick second notch goes on from the item the first is gliding to, not from where the glide has got to.
    const float from = canAnimate ? desiredScreenPos : scrollRect->position();
    const float items = std::max(1.0F, std::nearbyint(std::abs(notches)));
    const float nearest = std::nearbyint(from / screenStep) * screenStep;
    desiredScreenPos = std::clamp(nearest - std::copysign(items * screenStep, notches), 0.0F, 1.0F);
    scrollRect->stop();
    canAnimate = true;
}

void ScrollRectSnapHelper::on_create() {
    screenStep = carousel_step(numberOfScreens_);
    if (scrollRect) {
        scrollRect->drag_began.connect(*this, [this] { OnBeginDrag(); });
        scrollRect->drag_ended.connect(*this, [this] { OnEndDrag(); });
        scrollRect->wheel_taken = Callback<float>(*this, [this](float notches) { OnWheel(notches); });
    }
}

void ScrollRectSnapHelper::on_frame() {
    if (!canAnimate || !scrollRect) {
        return;
    }
    const float t = std::min(world().time().delta() * ThrowSpeed, 1.0F);
    const float current = scrollRect->position();
    scrollRect->set_position(current + (desiredScreenPos - current) * t);
}

void ScaleWhenCentred::Initialize(float distanceBetweenObj, float centreValue, ScrollView& scrollRectToListenTo) {
    distanceBetweenObjects = distanceBetweenObj;
    centreValueInScrollRect = centreValue;
    scrollRectToListenTo.moved.connect(*this, [this](float x) { on_scroll(x); });
}

void ScaleWhenCentred::UnInitialize(ScrollView& rect) {
    rect.moved.disconnect(*this);
}

void ScaleWhenCentred::on_scroll(float x) {
    const float d = std::abs(x - centreValueInScrollRect);
    // A lone item has no neighbours to share the middle with: it is in focus wherever the carousel stands.
    const float a = distanceBetweenObjects > 0 ? distanceBetweenObjects * distanceFromCentre : distanceFromCentre;
    if (d >= a) {
        node().set_scale(startScale);
        return;
    }
    node().set_scale(startScale + Vec3((1 - d / a) * scaleToAdd));
    // Every frame of a drag comes here: the listeners are called where they stand, with no copy of the list.
    for (std::size_t i = 0; i < onFocussed.size(); ++i) {
        onFocussed[i]();
    }
}

void reset_scroll_rect(ScrollRectSnapHelper& helper, float position) {
    Ref<ScrollRectSnapHelper> target = &helper;
    after(helper, delay(layout_settle_seconds), [target, position] {
        if (!target || !target->scrollRect) {
            return;
        }
        target->scrollRect->set_position(position);
        target->Reset(position);
        // The items learn where they stand even when the position did not change.
        target->scrollRect->moved(target->scrollRect->position());
    });
}

void destroy_items(Node& content, ScrollRectSnapHelper& helper) {
    for (Node* item : content.children()) {
        if (auto* scaling = item->get<ScaleWhenCentred>()) {
            scaling->UnInitialize(*helper.scrollRect);
        }
        item->destroy();
    }
}

} // namespace zuv
