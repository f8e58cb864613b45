#include "engine/scene/object.h"

#include <vector>

namespace zuv {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations{1}; // Slot 0 is never given out, so an empty ticket is never alive.
    std::vector<std::uint32_t> free;
};

Slots& slots() {
    static auto* const table = new Slots; // Never deleted: static objects may expire at any point of the exit.
    return *table;
}

} // namespace

Object::Object() {
    Slots& table = slots();
    if (table.free.empty()) {
        table.free.push_back(table.generations.size());
        table.generations.push_back(1);
    }
    life_ = {table.free.back(), table.generations[table.free.back()]};
    table.free.pop_back();
}

Object::~Object() {
    expire();
}

void Object::expire() {
    if (alive()) {
        ++slots().generations[life_.slot];
        slots().free.push_back(life_.slot);
    }
}

bool Object::Life::alive() const {
    return slots().generations[slot] == generation;
}

} // namespace zuv
