#include "engine/widgets/inspection.h"

#include "engine/platform/platform.h"
#include "engine/widgets/canvas_view.h"
#include "engine/widgets/control.h"
#include "engine/widgets/group.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"

#include <algorithm>

namespace zuv {
namespace {

/// Anything fainter cannot be read.
constexpr float faintest_alpha = 0.02F;

/// Fractions of a control's box at which to try the pointer, from the centre outwards.
constexpr float probes[] = {0.5F, 0.35F, 0.65F, 0.2F, 0.8F, 0.1F, 0.9F, 0.02F, 0.98F};

class Inspector {
public:
    ScreenContents run() {
        // In the order of drawing.
        for (auto view = views_.rbegin(); view != views_.rend(); ++view) {
            visit(*view, *view->canvas, {{0, 0}, platform().screen_size()}, 1);
        }
        return std::move(contents_);
    }

private:
    void visit(const CanvasView& view, const Node& node, Box visible, float alpha) {
        const Group* group = node.get<Group>();
        if (!node.active() || (group && !group->shown)) {
            return;
        }
        alpha *= group ? group->alpha() : 1;

        if (Text* text = node.get<Text>(); text && text->enabled() && alpha * text->colour.a >= faintest_alpha) {
            // The box is given whole, so that a text which runs off the screen can be told.
            const Box box = view.to_screen(node, text->layout().bounds());
            if (!text->text().empty() && !box.intersection(visible).empty() &&
                shows_through_clips(view, node, text->layout().bounds(), visible)) {
                contents_.texts.push_back({text->text(), box});
            }
        }
        if (const Control* control = node.get<Control>(); control && control->interactable() && pointer().enabled) {
            probe(*control, view.to_screen(node, control->rect().box()).intersection(visible));
        }

        const Rect* rect = node.get<Rect>();
        const bool clips = rect && rect->clips;
        if (clips) {
            visible = visible.intersection(view.to_screen(node, rect->box()));
            clips_.push_back(rect);
        }
        for (const auto& child : node.children_view()) {
            visit(view, *child, visible, alpha);
        }
        if (clips) {
            clips_.pop_back();
        }
    }

    /// The upright box around a turned clip is larger than the clip, so some point of the text must be inside each.
    bool shows_through_clips(const CanvasView& view, const Node& node, const Box& bounds, const Box& visible) const {
        for (const float y : probes) {
            for (const float x : probes) {
                const std::optional<Vec2> point = view.to_screen(node, bounds.at({x, y}));
                if (point && visible.contains(*point) && std::ranges::all_of(clips_, [&](const Rect* clip) {
                        const std::optional<Vec2> inside = view.to_local(clip->node(), *point);
                        return inside && clip->box().contains(*inside);
                    })) {
                    return true;
                }
            }
        }
        return false;
    }

    void probe(const Control& control, const Box& box) {
        if (box.empty()) {
            return;
        }
        for (const float y : probes) {
            for (const float x : probes) {
                const Vec2 point = box.at({x, y});
                if (const Hit hit = pick(point, views_); hit.graphic && Control::above(*hit.graphic) == &control) {
                    const auto* toggle = dynamic_cast<const Toggle*>(&control);
                    contents_.controls.push_back(
                        {control.node().name(), box, point, toggle ? std::optional(toggle->on()) : std::nullopt});
                    return;
                }
            }
        }
    }

    const std::vector<CanvasView> views_ = CanvasView::all();
    /// The rectangles that clip the node being visited, the outermost first.
    std::vector<const Rect*> clips_;
    ScreenContents contents_;
};

} // namespace

const ScreenContents::ReachableControl* ScreenContents::control(std::string_view name) const {
    const auto found = std::ranges::find(controls.rbegin(), controls.rend(), name, &ReachableControl::name);
    return found == controls.rend() ? nullptr : &*found;
}

ScreenContents inspect_screen() {
    return Inspector().run();
}

} // namespace zuv
