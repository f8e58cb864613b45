/*
 * Holds the one table that ties each palette slot to the kind it paints and to its help text, with
 * a lookup in either direction. The rows' order is the order on the screen, and eraser_slot and
 * coin_slot must follow their rows if these move.
 */
#include "editor/panels/palette_slots.h"

#include "ui/texts/text_data.h"

namespace zuv::palette_slots {

const std::array<Slot, slot_count>& slots() {
    static const std::array<Slot, slot_count> table{{
        {CELL_ID::NORMAL, &Text_Data::EDITOR_pallette_default},
        {CELL_ID::NONE, &Text_Data::EDITOR_pallette_eraser},
        {CELL_ID::COIN, &Text_Data::EDITOR_pallette_coins},
        {CELL_ID::JUMP, &Text_Data::MENU_play_title_[0]},
        {CELL_ID::SPEED, &Text_Data::MENU_play_title_[1]},
        {CELL_ID::DEATH, &Text_Data::MENU_play_title_[2]},
        {CELL_ID::FLOAT, &Text_Data::MENU_play_title_[3]},
        {CELL_ID::TELEPORT, &Text_Data::MENU_play_title_[4]},
        {CELL_ID::STICKY, &Text_Data::MENU_play_title_[5]},
        {CELL_ID::FADE, &Text_Data::MENU_play_title_[6]},
    }};
    return table;
}

CELL_ID kind_of(int slot) {
    // Throws std::out_of_range for a slot outside 0 to 9, so the -1 of slot_of must be caught
    // before it is passed here.
    return slots().at(static_cast<std::size_t>(slot)).paints;
}

int slot_of(CELL_ID kind) {
    // Goes through the slots in order and stops at the first match: DEATH passes slots 0 to 4 and
    // gives 5.
    for (int slot = 0; slot < slot_count; ++slot) {
        if (kind_of(slot) == kind) {
            return slot;
        }
    }
    return -1;
}

} // namespace zuv::palette_slots
