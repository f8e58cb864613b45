#include "engine/pending.h"
#include "ui/texts/text_data.h"

namespace zuv::Text_Data {

void SET_UP_ALL_TEXT(int /*language_index*/) {
    PENDING("choose the language and bind the texts");
}

void UPDATE_LANGUAGE(int language_index) {
    SET_UP_ALL_TEXT(language_index);
    PENDING("remember the language");
}

} // namespace zuv::Text_Data
