/*
 * Keeps the tables behind the search page's type buttons and answers questions about a search type
 * by its number. The button table sets what is shown and where; a chosen button's type number is
 * then the key for the functions below. Two label tables serve those lookups, and the tier table
 * supplies both the locked field's text and the results title, so a change there shows in both
 * places. Nothing here changes state.
 */
#include "community/search/search_types.h"

#include "effects/colours/colours.h"
#include "ui/texts/text_data.h"

#include <algorithm>
#include <array>

namespace zuv::Create_Buttons {
namespace {

using namespace BUTTONS;
using Page = MENUS::CURRENT_SUB;
using namespace Text_Data;

// The type is a code, not a position: type 12 stands between 7 and 8 and goes with world 8, while
// type 8 goes with world 9. So neither the world nor the place can be worked out from the type.
// Type 16 has a paint but keeps the defaults for page and world.
constexpr std::array type_buttons{
    SearchTypeButton{1, Content::levels, Across::left, Height::y_180},
    SearchTypeButton{2, Content::creator, Across::right, Height::y_180},
    SearchTypeButton{4, Content::explore_follow, Across::left, Height::y_120, Paint::difficulty_2,
                     Page::EXPLORE_TOP_AUTO, 4},
    SearchTypeButton{5, Content::explore_my_levels, Across::right, Height::y_120, Paint::difficulty_2,
                     Page::EXPLORE_TOP_EASY, 5},
    SearchTypeButton{6, Content::explore_new_pro, Across::left, Height::y_75, Paint::difficulty_3,
                     Page::EXPLORE_TOP_MED, 6},
    SearchTypeButton{7, Content::explore_top_creators, Across::right, Height::y_75, Paint::difficulty_4,
                     Page::EXPLORE_TOP_HARD, 7},
    SearchTypeButton{12, Content::explore_promoted, Across::left, Height::y_30, Paint::difficulty_5,
                     Page::EXPLORE_TOP_HARDER, 8},
    SearchTypeButton{8, Content::explore_page_9, Across::right, Height::y_30, Paint::difficulty_6,
                     Page::EXPLORE_TOP_EXTREME, 9},
    SearchTypeButton{16, Content::focus_page_10, Across::left, Height::y_minus_15, Paint::white},
    SearchTypeButton{11, Content::reported, Across::slot_7, Height::y_minus_20, {}, Page::EMPTY, 0, true},
    SearchTypeButton{13, Content::collections, Across::slot_8, Height::y_minus_20, {}, Page::EMPTY, 0, true},
    SearchTypeButton{14, Content::speedrun, Across::slot_8, Height::y_minus_140_b, {}, Page::EMPTY, 0, true},
    SearchTypeButton{15, Content::endurance, Across::slot_7, Height::y_minus_140_b, {}, Page::EMPTY, 0, true},
};

struct TypeLabel {
    int type;
    const std::string* text;
    Colour colour;
};

// Holds the addresses of the texts, so a lookup reads the wording as it stands at the time of the
// call.
const std::array<TypeLabel, 7> tier_labels{{
    {4, &MENU_explore_subtitle_[13], Colours::white},
    {5, &MENU_explore_subtitle_[9], Colours::white},
    {6, &MENU_explore_subtitle_[10], Colours::UI_explore_difficulty_3},
    {7, &MENU_explore_subtitle_[11], Colours::UI_explore_difficulty_4},
    {12, &MENU_explore_subtitle_[14], Colours::UI_explore_difficulty_5},
    {8, &MENU_explore_title_[9], Colours::UI_explore_difficulty_6},
    {16, &MENU_focus_title_[10], Colours::white},
}};

struct LiteralLabel {
    int type;
    const char* text;
};

constexpr std::array moderation_labels{LiteralLabel{11, "REPORTED"}, LiteralLabel{13, "COLLECTION"},
                                       LiteralLabel{14, "SPEEDRUN"}, LiteralLabel{15, "ENDURANCE"}};

} // namespace

// The table has static storage, so the span stays valid after the return.
std::span<const SearchTypeButton> search_type_buttons() {
    return type_buttons;
}

bool searches_typed_name(int type) {
    return type == 1 || type == 2;
}

// Type 9 passes although it has no button above; 3 and 10 fall in the gaps and are refused.
bool accepts_empty_term(int type) {
    return (type >= 4 && type <= 9) || (type >= 11 && type <= 16);
}

std::optional<FieldLabel> field_label(int type) {
    if (const auto* tier = std::ranges::find(tier_labels, type, &TypeLabel::type); tier != tier_labels.end()) {
        return FieldLabel{*tier->text, tier->colour};
    }
    if (const auto* moderation = std::ranges::find(moderation_labels, type, &LiteralLabel::type);
        moderation != moderation_labels.end()) {
        return FieldLabel{moderation->text, Colours::white};
    }
    // Types 1 and 2 end here, and so does 9, which has a results title but no label.
    return std::nullopt;
}

std::optional<std::string> fixed_results_title(int type) {
    // Type 9 is in neither label table, so its title is picked before the lookup.
    if (type == 9) {
        return MENU_explore_title_[5];
    }
    if (type == 11 || type == 13 || type == 14 || type == 15) {
        return std::nullopt;
    }
    if (const auto* tier = std::ranges::find(tier_labels, type, &TypeLabel::type); tier != tier_labels.end()) {
        return *tier->text;
    }
    return std::nullopt;
}

} // namespace zuv::Create_Buttons
