/*
 * Two commands act on the open debug overlay. Each reads its arguments first and then goes through
 * one shared lookup, which throws when no overlay exists.
 */
#include "drive/debug_commands.h"

#include "screens/debug/debug_script.h"
#include "screens/debug/pop_up_tester.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace zuv::drive {
namespace {

// Looks the overlay up afresh on each call, so no command holds a pointer to one that has since
// closed.
DEBUG_SCRIPT& overlay() {
    DEBUG_SCRIPT* script = DEBUG_SCRIPT::find();
    if (!script) {
        throw std::runtime_error("no debug overlay is open: run with --testing");
    }
    return *script;
}

} // namespace

void choose_test_pop_up(Request& request) {
    const int number = request.count();
    request.end();
    // The lookup throws before the assignment and the answer, so a failed command leaves both
    // untouched.
    overlay().pop_up_number = number;
    request.answer["opens"] = test_pop_up_name(number);
}

void write_debug_note(Request& request) {
    const std::string where = request.word();
    const std::string text = request.rest();
    DEBUG_SCRIPT& script = overlay();
    if (where == "text1") {
        script.update_text1(text);
    } else if (where == "text2") {
        script.update_text2(text);
    } else if (where == "log1") {
        script.update_additive1(text);
    } else if (where == "log2") {
        script.update_additive2(text);
    } else {
        throw std::runtime_error("say text1, text2, log1 or log2");
    }
}

} // namespace zuv::drive
