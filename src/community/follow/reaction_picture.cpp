#include "community/follow/follow_pop_ups.h"
#include "effects/colours/colours.h"
#include "engine/scene/node.h"
#include "engine/text/icons.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/widgets/emojis.h"

namespace zuv {
namespace {

/// The emoji takes this share of the picture's box, which leaves room for the font's own margins.
constexpr float emoji_share = 0.7F;

} // namespace

std::string_view reaction_emoji(int reaction) {
    // Reaction i is emoji i - 1; the service takes 0 to 19, so the last emoji is never a reaction.
    if (reaction <= 0 || reaction >= reaction_count) {
        return {};
    }
    return POP_UP_generic::emojis[static_cast<std::size_t>(reaction) - 1];
}

void ReactionPicture::on_create() {
    rect().set_size({size_, size_});
    add_picture_ = &add_image(node(), icon("add_reaction"), Colours::default_button).decorative().stretched();
    emoji_ = &add_text(node(), "", {.size = size_ * emoji_share, .wrap = false}).stretched();
}

void ReactionPicture::show(int reaction) {
    const std::string_view emoji = reaction_emoji(reaction);
    reaction_ = emoji.empty() ? 0 : reaction;
    if (add_picture_) {
        add_picture_->node().set_active(emoji.empty());
    }
    if (emoji_) {
        emoji_->node().set_active(!emoji.empty());
        emoji_->set_text(emoji);
        emoji_->coloured(Colours::pure_white);
    }
}

ReactionPicture& add_reaction_picture(Node& parent, int reaction, float size) {
    auto& picture = parent.add_child("reaction").add<ReactionPicture>(size);
    picture.show(reaction);
    return picture;
}

} // namespace zuv
