#include "engine/widgets/inspection.h"

#include "engine/platform/platform.h"
#include "engine/widgets/canvas_view.h"
#include "engine/widgets/control.h"
#include "engine/widgets/group.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/text.h"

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
            if (!text->text().empty() && !box.intersection(visible).empty()) {
                contents_.texts.push_back({text->text(), box});
            }
        }
        if (const Control* control = node.get<Control>(); control && control->interactable() && pointer().enabled) {
            probe(*control, view.to_screen(node, control->rect().box()).intersection(visible));
        }

        if (const Rect* rect = node.get<Rect>(); rect && rect->clips) {
            visible = visible.intersection(view.to_screen(node, rect->box()));
        }
        for (const auto& child : node.children_view()) {
            visit(view, *child, visible, alpha);
        }
    }

    void probe(const Control& control, const Box& box) {
        if (box.empty()) {
            return;
        }
        for (const float y : probes) {
            for (const float x : probes) {
                const Vec2 point = box.at({x, y});
                if (const Hit hit = pick(point, views_); hit.graphic && Control::above(*hit.graphic) == &control) {
                    contents_.controls.push_back({control.node().name(), box, point});
                    return;
                }
            }
        }
    }

    const std::vector<CanvasView> views_ = CanvasView::all();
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
