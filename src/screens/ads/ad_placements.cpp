#include "screens/ads/ad_placements.h"

#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "state/store/settings.h"
#include "ui/buttons/buttons.h"
#include "ui/layout/styles.h"
#include "ui/popups/panel_animator.h"
#include "ui/popups/panels.h"
#include "ui/popups/stack.h"
#include "ui/screens/game_mask.h"
#include "ui/texts/text_data.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <optional>
#include <string>
#include <utility>

namespace zuv::ADVERTS_Manager {
namespace {

/// The card's clock, in frames, so that it plays on while the game's time stands still.
class AdCard final : public Component {
public:
    AdCard(Text& countdown, std::function<void(AdResult)> answered)
        : countdown_(&countdown), answered_(std::move(answered)) {}

    void on_frame() override {
        // Closed from outside, by the back key: the player chose not to watch.
        if (const auto* panel = node().get<Scroll_pop_ups>(); panel && panel->closing() && !answered_now_) {
            answered_now_ = true;
            if (answered_) {
                answered_(AdResult::skipped);
            }
            return;
        }
        frames_left_ -= 1;
        if (countdown_) {
            countdown_->set_text(fmt::format("{}", (frames_left_ + frames_per_second - 1) / frames_per_second));
        }
        if (frames_left_ <= 0) {
            answer(AdResult::finished);
        }
    }

    /// Gone with its scene: its entry and the latch go too, or the next scene's back key would close a card that
    /// is not there.
    void on_destroy() override {
        if (answered_now_) {
            return;
        }
        answered_now_ = true;
        if (POP_UP_generic::current_popup == POP_UP_generic::POPUP_TYPE::ADVERT) {
            POP_UP_generic::close_select_current();
            POP_UP_generic::latch_off();
        }
        if (answered_) {
            answered_(AdResult::failed);
        }
    }

    /// The first answer is the only one.
    void answer(AdResult result) {
        if (answered_now_) {
            return;
        }
        answered_now_ = true;
        POP_UP_generic::close_pop_up();
        if (answered_) {
            answered_(result);
        }
    }

private:
    static constexpr int frames_per_second = 60;

    Ref<Text> countdown_;
    std::function<void(AdResult)> answered_;
    int frames_left_ = card_seconds * frames_per_second;
    bool answered_now_ = false;
};

void open_card(std::string_view placement, std::function<void(AdResult)> answered) {
    using namespace BUTTONS;
    const PopUp pop_up = open_panel(POP_UP_generic::POPUP_TYPE::ADVERT, PanelTemplate::small);
    add_text(pop_up.panel, "zuv", styles::title).at(0, 180);
    Text& countdown = add_text(pop_up.panel, "", styles::details).at(0, 40);
    auto& card = pop_up.panel.add<AdCard>(countdown, std::move(answered));
    make_dynamic_button(pop_up.panel, Width::wide, Content::skip_advert, Paint::white, Across::centre,
                        Height::y_minus_110)
        .named("skip")
        .does([&card] { card.answer(AdResult::skipped); });
    spdlog::info("showing the placement '{}'", placement);
}

/// A placement is shown from the next frame on, once no scene is being left: one asked for on the way out of a
/// level (next, exit) shows in the scene that follows, instead of going with the one that is unloaded.
class WaitingCard final : public Singleton<WaitingCard> {
public:
    void ask(std::string_view placement, std::function<void(AdResult)> answered) {
        // A newer placement takes the place of one still waiting, which then has failed to show.
        if (waiting_ && waiting_->answered) {
            std::exchange(waiting_, std::nullopt)->answered(AdResult::failed);
        }
        waiting_ = Asked{std::string(placement), std::move(answered)};
    }

    void on_frame() override {
        if (!waiting_ || world().scene_change_pending()) {
            return;
        }
        if (const auto* mask = game_mask_fadeout::find(); mask && mask->fading_in()) {
            return;
        }
        Asked asked = std::move(*std::exchange(waiting_, std::nullopt));
        open_card(asked.placement, std::move(asked.answered));
    }

private:
    struct Asked {
        std::string placement;
        std::function<void(AdResult)> answered;
    };
    std::optional<Asked> waiting_;
};

} // namespace

void fill_advert_close_rule() {
    using namespace POP_UP_generic;
    set_close_rule(POPUP_TYPE::ADVERT, closes_with(CloseAction::plain));
}

bool is_ready() {
    return !SaveDataManager::STEAM_VERSION;
}

void play(std::string_view placement, std::function<void(AdResult)> answered) {
    if (!is_ready()) {
        spdlog::info("Ad not ready, or you're not online");
        return;
    }
    if (WaitingCard* waiting = WaitingCard::Instance()) {
        waiting->ask(placement, std::move(answered));
    }
}

} // namespace zuv::ADVERTS_Manager
