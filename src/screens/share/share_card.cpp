/*
 * Makes the picture that is shared: a small scene on a layer of its own, seen by a disabled camera
 * that renders when `capture` asks. `on_create` lays the scene out once, for the phone or the
 * desktop, and the update methods then change only texts and colours. The level's picture comes in
 * two stages: `set_level_picture` renders it and `on_frame` puts it on the card in a later frame,
 * so a `capture` in between still shows what was there before.
 */
#include "screens/share/share_card.h"

#include "core/disc/level_generator.h"
#include "core/game/game_manager.h"
#include "core/level/cell.h"
#include "core/status/layers.h"
#include "core/status/play_modes.h"
#include "core/status/test_play.h"
#include "effects/colours/colour_tables.h"
#include "effects/colours/colours.h"
#include "effects/colours/theme.h"
#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/text/icons.h"
#include "engine/widgets/canvas.h"
#include "screens/results/result.h"
#include "screens/results/results_screen.h"
#include "state/play_time.h"
#include "state/store/account.h"
#include "state/store/current_online_level.h"
#include "state/store/progress.h"
#include "state/store/settings.h"
#include "ui/layout/ui_layout.h"
#include "ui/texts/taps_words.h"
#include "ui/texts/text_data.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zuv {
namespace {

/// Where the card's parts stand, in its pixels from its centre. The phone's card is tall, the desktop's square.
struct CardLayout {
    // Heights count upwards from the centre, so the phone's card reaches from -887.5 to 887.5.
    IVec2 size;
    float title_y;
    float title_size;
    float picture_y;
    float picture_size;
    float name_y;
    float name_size;
    float light_y;
    float light_size;
    float created_by_y;
    float score_y;
    float score_size;
    float icons_y;
    float icon_size;
    float lines_y;
    float line_size;
    /// Of the shorter side of the player's view, what the card shows around the disc.
    float disc_share;
};

// The values are matched to the members by position alone: a member added in the middle shifts all
// that follow it, in both tables.
constexpr CardLayout phone_card{{1000, 1775}, 700,  170, 150,  860, -360, 70, -440, 48,
                                -290,         -560, 60,  -690, 72,  -790, 36, 0.85F};
constexpr CardLayout desktop_card{{1080, 1080}, 440,  110, 90,   560, -250, 56, -310, 40,
                                  -205,         -380, 46,  -465, 52,  -465, 32, 0.5F};

// Asked again at each call, while the parts are placed only once in `on_create`, so the edition
// must not change in between.
const CardLayout& layout() {
    return SaveDataManager::STEAM_VERSION ? desktop_card : phone_card;
}

/// The camera stands this far in front of the card and sees exactly its height.
constexpr float camera_distance = 1000;

// Wrapping is off, so a long name stays on its line; a second line comes only from a line break in
// the text, as between an online level's name and its creator.
TextStyle card_style(float size, Weight weight = Weight::medium, Align align = Align::centre) {
    return {.size = size,
            .colour = Colours::pure_white,
            .weight = weight,
            .align = align,
            .character_spacing = UI_layout::main_font_kerning,
            .wrap = false};
}

/// The level's background may be shaded, and no square edge of its picture should show against the card's own:
/// the picture fades out towards the circle that fits it. Only the ring of the fade needs a root.
void fade_to_a_circle(Bitmap& picture) {
    // The fade takes the outer tenth of the radius. In a picture of 200 by 200 it runs from 90 to
    // 100: at 95 from the centre, (1 - 0.95) / 0.1 keeps half of the alpha.
    constexpr float fade_from = 0.9F;
    const float radius = static_cast<float>(std::min(picture.size.x, picture.size.y)) / 2;
    const float inner = radius * fade_from;
    const Vec2 centre = Vec2(picture.size) / 2.0F;
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            // The half moves from a pixel's corner to its middle, which keeps the fade
            // symmetrical: in a row of 200, pixels 0 and 199 are both 99.5 from the centre.
            const Vec2 offset = Vec2(static_cast<float>(x), static_cast<float>(y)) + 0.5F - centre;
            const float squared = glm::dot(offset, offset);
            if (squared <= inner * inner) {
                continue;
            }
            Colour32& pixel = picture.at(x, y);
            const float kept = squared >= radius * radius
                                   ? 0.0F
                                   : std::clamp((1 - std::sqrt(squared) / radius) / (1 - fade_from), 0.0F, 1.0F);
            // The alpha is scaled and not replaced, so a pixel that was already transparent stays
            // so.
            pixel.a = static_cast<std::uint8_t>(std::lround(static_cast<float>(pixel.a) * kept));
        }
    }
}

/// Names in the order of these languages: the name first, then who made it.
bool creator_goes_first() {
    using Text_Data::LANGUAGE_TYPES;
    // Only the editor's card asks this; the online card puts the level's name above its creator in
    // every language.
    const LANGUAGE_TYPES language = Text_Data::CURRENT_LANGUAGE;
    return language == LANGUAGE_TYPES::CHINESE_SIMPLIFIED || language == LANGUAGE_TYPES::CHINESE_TRADITIONAL ||
           language == LANGUAGE_TYPES::KOREAN;
}

} // namespace

// Creates the widgets that the other methods write to without testing for them, so none of those
// may run earlier. The texts are filled at the very end for the same reason.
void change_screenshot_text::on_create() {
    const CardLayout& card = layout();
    Node& root = node().add_child("Share card");
    // The card's camera draws this layer alone, so the card has to be on it to appear in the
    // picture.
    root.set_layer(layers::share_card);
    root.add<WorldCanvas>();
    add_rect(root, Vec2(card.size));

    Node& eye = root.add_child("Share card camera");
    eye.set_position(Vec3(0, 0, -camera_distance));
    Camera& camera = eye.add<Camera>();
    camera.set_layers({layers::share_card});
    // Half the angle has half the card's height over the distance as its tangent: 2 * atan(540 /
    // 1000) is about 56.7 degrees for the desktop's card, and the phone's 1775 gives about 83.2.
    camera.field_of_view = glm::degrees(2 * std::atan(static_cast<float>(card.size.y) / 2 / camera_distance));
    // The card lies halfway to the far plane, well inside what is drawn.
    camera.far_plane = 2 * camera_distance;
    camera.background = Colours::background;
    // It draws only into the card's picture.
    camera.set_enabled(false);
    camera_ = &camera;

    title_ = &add_text(root, "zuv", card_style(card.title_size, Weight::bold))
                  .sized(900, card.title_size * 1.4F)
                  .at(0, card.title_y);
    // Without a picture the image takes the colour that the camera clears to at first, so that no
    // blank square stands out.
    image_level_ = &add_image(root, {}, Colours::background)
                        .decorative()
                        .sized(card.picture_size, card.picture_size)
                        .at(0, card.picture_y);
    const float line_width = static_cast<float>(card.size.x) - 80;
    // Tall enough for the two lines of an online level. It stands at the same height as the text
    // after it, so whoever fills one of the two must empty the other.
    this_text_medium_low_ = &add_text(root, "", card_style(card.name_size, Weight::bold))
                                 .sized(line_width, card.name_size * 2.6F)
                                 .at(0, card.name_y);
    this_text_medium_high_ = &add_text(root, "", card_style(card.name_size, Weight::bold))
                                  .sized(line_width, card.name_size * 1.4F)
                                  .at(0, card.name_y);
    this_text_light_ =
        &add_text(root, "", card_style(card.light_size)).sized(line_width, card.light_size * 1.4F).at(0, card.light_y);
    text_created_by_ = &add_text(root, "", card_style(card.light_size))
                            .sized(line_width, card.light_size * 1.4F)
                            .at(0, card.created_by_y);
    // The pivots hold the inner ends in place: the taps end 30 left of the centre and the time
    // begins 30 right of it, however long either becomes.
    text_score_taps_ = &add_text(root, "", card_style(card.score_size, Weight::medium, Align::right))
                            .sized(420, card.score_size * 1.4F)
                            .pivoted({1, 0.5F})
                            .at(-30, card.score_y);
    text_score_time_ = &add_text(root, "", card_style(card.score_size, Weight::medium, Align::left))
                            .sized(420, card.score_size * 1.4F)
                            .pivoted({0, 0.5F})
                            .at(30, card.score_y);
    // The loop runs over `app_icons_`, so there must be a name for each of its places. On the
    // phone's card, indices 0, 1 and 2 stand at -129.6, 0 and 129.6.
    constexpr const char* icons[] = {"smartphone", "tablet", "computer"};
    for (std::size_t index = 0; index < app_icons_.size(); ++index) {
        app_icons_[index] = &add_image(root, icon(icons[index]), Colours::pure_white)
                                 .decorative()
                                 .sized(card.icon_size, card.icon_size)
                                 .at((static_cast<float>(index) - 1) * card.icon_size * 1.8F, card.icons_y);
    }
    // On the square card the two lines stand in the lower corners, beside the icons.
    const bool square = card.size.x == card.size.y;
    const float corner_x = static_cast<float>(card.size.x) / 2 - 40;
    website_ = &add_text(root, "zuv", card_style(card.line_size, Weight::medium, square ? Align::left : Align::centre))
                    .sized(400, card.line_size * 1.4F)
                    .pivoted({square ? 0.0F : 0.5F, 0.5F})
                    .at(square ? -corner_x : 0, card.lines_y);
    // On the tall card this line goes 1.6 line sizes below the other, to -790 - 57.6 = -847.6,
    // which is still above the lower edge.
    hashtag_ =
        &add_text(root, "#zuv", card_style(card.line_size, Weight::medium, square ? Align::right : Align::centre))
             .sized(400, card.line_size * 1.4F)
             .pivoted({square ? 1.0F : 0.5F, 0.5F})
             .at(square ? corner_x : 0, card.lines_y - (square ? 0 : card.line_size * 1.6F));
    fill_texts_for_the_mode();
}

void change_screenshot_text::fill_texts_for_the_mode() {
    using namespace SaveDataManager;
    // Emptied first, as not every mode writes these and a text from an earlier filling would stay.
    // The scores are left to `update_screenshot_score`, except that the editor's card clears them.
    text_created_by_->set_text("");
    this_text_medium_high_->set_text("");
    this_text_light_->set_text(Text_Data::PLAY_complete);
    switch (GameManager::GAME_MODE) {
    case GAMEMODE::OFFLINE:
        // The index counts from 0 and the player's levels from 1, so index 0 is shown as "1".
        completed_level_name = DAILY_challenges::daily_challenge_gamemode ? Text_Data::DAILY_complete_screenshot_text
                                                                          : std::to_string(currentLvlIndex + 1);
        this_text_medium_low_->set_text(completed_level_name);
        break;
    case GAMEMODE::ONLINE:
        completed_level_name = CURRENT_ONLINE_LEVEL_NAME;
        completed_creator_name = CURRENT_ONLINE_LEVEL_PLAYER_NAME;
        this_text_medium_low_->set_text(fmt::format("{}\n{}", completed_level_name, completed_creator_name));
        break;
    case GAMEMODE::LEVEL_EDITOR:
        // This also replaces the completion words set above, since an editor's card uses the light
        // text for its second line.
        update_level_name();
        break;
    }
}

void change_screenshot_text::update_level_name() {
    std::string level_line = LevelEditorLevelGenerator::currentLevelName.empty()
                                 ? Text_Data::EDITOR_level_word
                                 : LevelEditorLevelGenerator::currentLevelName;
    std::string creator_line = Text_Data::SHARE_image_created_by_BEFORE_TEXT + GameServiceManager::playerName;
    if (creator_goes_first()) {
        // From here on the variables' names no longer tell what they hold: after the swap the
        // creator's line goes to the bold upper text and the level's to the light one below.
        std::swap(level_line, creator_line);
    }
    this_text_medium_high_->set_text(level_line);
    this_text_light_->set_text(creator_line);
    text_created_by_->set_text(Text_Data::SHARE_image_created_by);
    // An editor's card shows no score, and the two-line text must give way to the upper one at the
    // same height.
    text_score_taps_->set_text("");
    text_score_time_->set_text("");
    this_text_medium_low_->set_text("");
}

void change_screenshot_text::update_screenshot_score() {
    if (DAILY_challenges::daily_challenge_gamemode) {
        text_score_taps_->set_text("");
        text_score_time_->set_text("");
        return;
    }
    // Read from the results screen's static records, so they must be set before this is called.
    const int taps = Win_Menu_Manager_2::taps_record;
    const float time = Win_Menu_Manager_2::time_record;
    // A skipped level has no play of its own to show, as on the results screen.
    const bool skipped = is_skipped_record(taps, time);
    text_score_taps_->set_text(skipped ? "--" : taps_words(taps));
    text_score_time_->set_text(skipped ? "--" : play_time::text(time));
}

void change_screenshot_text::update_text_colours() {
    // The words and icons take the colour of a normal cell. The level's image is not recoloured
    // here, as its tint depends on whether it holds a picture: white with one, the background's
    // colour without.
    const Colour ink = Colours::plain_material(CELL_ID::NORMAL)->colour;
    title_->coloured(Colours::pure_white);
    for (const Ref<Text>& text : {this_text_light_, this_text_medium_low_, this_text_medium_high_, text_created_by_,
                                  text_score_taps_, text_score_time_, website_, hashtag_}) {
        text->coloured(ink);
    }
    for (const Ref<Image>& icon : app_icons_) {
        icon->coloured(ink);
    }
    // The theme's own background: the level paints its screen only after this.
    camera_->background = Colour(Colours::GAME_back_[static_cast<std::size_t>(LevelGenerator::back_colour)]);
}

void change_screenshot_text::set_level_picture(Camera& level_camera) {
    // The level as the player sees it, at the card's scale, of which only the middle, which the disc fills, is drawn.
    const Vec2 screen = glm::max(Vec2(platform().screen_size()), Vec2(1));
    // Matches the shorter sides. A view of 1080 by 1920 on the phone's card gives 1000 / 1080, so
    // the whole would be 1000 by 1778, and the share of 0.85 takes the middle 850 by 850 of it.
    // The sides were raised to at least 1 above, so a view without size does not divide by zero.
    const float scale = static_cast<float>(std::min(size().x, size().y)) / std::min(screen.x, screen.y);
    const IVec2 whole = glm::max(IVec2(glm::round(screen * scale)), IVec2(1));
    const int side = static_cast<int>(static_cast<float>(std::min(whole.x, whole.y)) * layout().disc_share);
    if (side <= 0) {
        return;
    }
    level_picture_ = renderer().capture(level_camera, whole, IVec2(side));
    // Noting the frame makes `on_frame` wait for another one, so the render and the fade over all
    // the pixels do not fall into the same frame. A further picture taken meanwhile replaces this
    // one and waits anew.
    level_picture_frame_ = game_time().frame();
}

void change_screenshot_text::on_frame() {
    if (!level_picture_ || game_time().frame() == level_picture_frame_) {
        return;
    }
    // The fade works on the bitmap in place, so it must come before the image's picture is made
    // from it.
    fade_to_a_circle(*level_picture_);
    image_level_->picture = Picture::from_bitmap(*level_picture_);
    image_level_->coloured(Colours::pure_white);
    // Emptied so that the work is done once for each picture; later frames leave at the test
    // above.
    level_picture_.reset();
}

// Clears both stages: if only the image were emptied, a picture still waiting would be put on the
// card by the next `on_frame`.
void change_screenshot_text::forget_level_picture() {
    level_picture_.reset();
    image_level_->picture = {};
    image_level_->coloured(Colours::background);
}

IVec2 change_screenshot_text::size() const {
    return layout().size;
}

// Renders the card as it stands at the call, so texts, score and colours must have been brought up
// to date before.
Bitmap change_screenshot_text::capture() const {
    return renderer().capture(*camera_, size());
}

} // namespace zuv
