/*
 * Writes balances and counts from the save data into texts. The two counters make their text at
 * scene start if they have a canvas, then fill it through the same refresh that callers use later;
 * nothing here polls for changes.
 */
#include "ui/widgets/currency_badges.h"

#include "state/store/currencies.h"
#include "state/store/progress.h"
#include "ui/widgets/amounts.h"

#include <fmt/format.h>

namespace zuv {
namespace {

/// Right-aligned like the bits counter above it, so that the three line up.
Text& add_badge(Node& parent, Currency currency) {
    Text& text = add_amount(parent, currency, "", AmountAlign::other).at(40, 0);
    text.rect().set_pivot({1, 0.5F});
    return text;
}

void show(Text* text, int value) {
    if (text) {
        text->set_text(fmt::format("{}", value));
    }
}

} // namespace

void ZUVS_UI::on_start() {
    if (parent_canvas_) {
        // The text must exist before the refresh, because show skips a null text and the badge
        // would stay empty.
        zuvs_text_ = &add_badge(*parent_canvas_, Currency::deltas);
        refresh_new_DELTAS();
    }
}

void ZUVS_UI::refresh_new_DELTAS() {
    show(zuvs_text_.get(), SaveDataManager::DELTAS);
}

void Likes_UI::on_start() {
    if (parent_canvas_) {
        likes_text_ = &add_badge(*parent_canvas_, Currency::likes);
        refresh_new_likes();
    }
}

void Likes_UI::refresh_new_likes() {
    show(likes_text_.get(), SaveDataManager::STATS_new_likes);
}

void HeaderUI::on_enable() {
    show(starsText_.get(), SaveDataManager::GetLevelsCompleted());
}

} // namespace zuv
