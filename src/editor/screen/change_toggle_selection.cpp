/*
 * Each frame a toggle compares its kind and index with the pop-ups' latest unlock. On a match it
 * switches itself on, applies the choice, starts a white flash and clears the unlock so that the
 * next frame does not repeat it. on_start has to read the image's colour first, since the flash
 * fades back to that colour. Palette toggles are also narrowed to the slots the create tutorial
 * allows, before the unlock is looked at.
 */
#include "editor/screen/change_toggle_selection.h"

#include "editor/panels/palette_slots.h"
#include "editor/screen/canvas_web.h"
#include "editor/screen/color_toggle.h"
#include "popups/editor/editor_choices.h"
#include "popups/purchases/purchase_execution.h"
#include "popups/purchases/purchase_types.h"
#include "state/store/prompts.h"
#include "state/store/settings.h"
#include "ui/tutorials/tutorials.h"

#include <spdlog/spdlog.h>

#include <array>
#include <cmath>

namespace zuv {
namespace {

using Selection = change_toggle_selection::Selection;
namespace popups = POP_UP_generic;

/// The create tutorial first has the coin chosen (stage 7), then painted (stage 8).
constexpr int choose_coin_stage = 7;
constexpr int paint_coin_stage = 8;
constexpr int normal_slot = 0;
constexpr int coin_slot = palette_slots::coin_slot;

/// Slots 3 to 9 are bought; the first three every player has.
constexpr int first_bought_slot = 3;

/// What each kind of toggle is bought as, and which of the pop-ups' selections is its own.
struct Kind {
    popups::PurchaseType bought_as;
    int (*selected)();
};

// Looked up by the numeric value of Selection, so the rows must keep the order of that enum. The
// selections are read through functions because they change while the program runs: each check
// sees the value of that moment.
constexpr std::array<Kind, 5> kinds{{
    {popups::PurchaseType::special_platform, [] { return popups::palette_colour_selected; }},
    {popups::PurchaseType::background_colour, [] { return popups::background_colour_selected; }},
    {popups::PurchaseType::canvas_size, [] { return popups::canvas_size_selected; }},
    {popups::PurchaseType::camera_effect, [] { return popups::cam_effects_selected; }},
    {popups::PurchaseType::instant_replay, [] { return SaveDataManager::INSTANT_REPLAY_INDEX; }},
}};

const Kind& kind_of(Selection selection) {
    return kinds.at(static_cast<std::size_t>(selection));
}

// Alpha is left out: on_start keeps it in alpha_, and the fade puts it back with each colour it
// writes.
Vec3 bytes_of(Colour colour) {
    return Vec3(colour.r, colour.g, colour.b) * 255.0F;
}

} // namespace

void change_toggle_selection::on_start() {
    if (butt_image_) {
        start_ = bytes_of(butt_image_->colour);
        alpha_ = butt_image_->colour.a;
    }
    // Level with the start colour, the fade in on_frame has nothing to do until a purchase.
    current_ = start_;
}

void change_toggle_selection::on_frame() {
    if (kind_ == Selection::palette_colour) {
        narrow_for_tutorial();
    }
    if (just_bought()) {
        if (this_toggle_) {
            this_toggle_->set_on(true);
        }
        apply_selection();
        // From a start of 55 a channel stands 200 above it: the image shows 255 in this frame, and
        // the next value is 255 - 200 / 30, about 248.3.
        current_ = Vec3(255);
        // just_bought compares with this index, so leaving it set would restart the flash on every
        // frame.
        popups::unlock_index_selected = popups::no_unlock;
    }
    // The flash fades back to the start colour by a thirtieth of the way each frame.
    const Vec3 above = current_ - start_;
    // Taking off a share of the distance never quite arrives, so once each channel is within 1 of
    // the start the branch below sets the exact colour. A distance of 200 takes about 157 frames
    // to get there.
    if (above.x > 1 || above.y > 1 || above.z > 1) {
        if (butt_image_) {
            const Vec3 shown = current_ / 255.0F;
            butt_image_->colour = Colour{shown.x, shown.y, shown.z, alpha_};
        }
        current_ -= above / 30.0F;
    } else if (current_ != start_ && butt_image_) {
        current_ = start_;
        const Vec3 shown = start_ / 255.0F;
        butt_image_->colour = Colour{shown.x, shown.y, shown.z, alpha_};
    }
}

bool change_toggle_selection::tutorial_allows_slot(int slot) {
    if (!TUTORIALS::tutorial_active) {
        return true;
    }
    switch (TUTORIALS::tutorial_create_index) {
    case choose_coin_stage:
        return slot == normal_slot || slot == coin_slot;
    case paint_coin_stage:
        return slot == coin_slot;
    default:
        // Past the coin the whole palette is given back.
        return true;
    }
}

void change_toggle_selection::narrow_for_tutorial() const {
    if (!this_toggle_) {
        return;
    }
    if (TUTORIALS::tutorial_active && TUTORIALS::tutorial_create_index == choose_coin_stage &&
        this_index_ == normal_slot) {
        this_toggle_->set_on(true);
    }
    // Written again each frame, so a closed slot opens by itself when the stage moves on or the
    // tutorial ends.
    this_toggle_->set_interactable(tutorial_allows_slot(this_index_));
}

bool change_toggle_selection::just_bought() const {
    // The index alone is not enough: a palette slot and a background can both be number 3, and the
    // unlock's type tells them apart.
    const Kind& kind = kind_of(kind_);
    return this_index_ == popups::unlock_index_selected && this_index_ == kind.selected() &&
           popups::unlock_type_selected == static_cast<int>(kind.bought_as);
}

void change_toggle_selection::apply_selection() const {
    switch (kind_) {
    case Selection::palette_colour:
        // The first three slots and an index past the palette's end are passed over. The slot is
        // turned into its kind of cell first, because OnToggle takes a kind and not a slot.
        if (this_index_ >= first_bought_slot && this_index_ < palette_slots::slot_count) {
            if (auto* colours = ColorToggle::Instance()) {
                colours->OnToggle(static_cast<int>(palette_slots::kind_of(this_index_)));
            }
        }
        break;
    case Selection::background_colour:
        POP_UP_generic::select_background(this_index_);
        break;
    case Selection::canvas_size:
        spdlog::info("changing canvas size from 3");
        // With no web in the scene nothing needs drawing: a web made later reads the selected size
        // in its own on_create.
        if (auto* web = Editor_web_manager::find()) {
            web->change_canvas_size(this_index_);
        }
        break;
    case Selection::effects_camera:
        spdlog::info("changing effects camera");
        break;
    case Selection::instant_replay:
        spdlog::info("changing instant replay");
        break;
    }
}

} // namespace zuv
