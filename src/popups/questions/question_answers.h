#pragma once

#include "popups/questions/questions.h"

namespace zuv {
class Scroll_pop_ups;
}

namespace zuv::POP_UP_generic::question_answers {

/// What yes does for question `type`, asked on `panel`. Every type but the unlock-world question first takes the
/// question off the history.
void says_yes(QuestionType type, Scroll_pop_ups& panel);

} // namespace zuv::POP_UP_generic::question_answers
