/*
 * Gives each tracked object a counter slot and the count it held at birth; ending the life raises
 * the counter, so old handles stop matching, and frees the slot for reuse.
 */
#include "engine/scene/Ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace Engine {

namespace {

struct SlotTable {
    std::deque<std::uint32_t> Generations;  ///< A deque never moves its elements.
    std::vector<const std::uint32_t*> Free;
};

/// Never destroyed, since static objects hold handles.
SlotTable& Slots() {
    static SlotTable& slots = *new SlotTable;
    return slots;
}

}

Tracked::Tracked() {
    SlotTable& slots = Slots();
    if (slots.Free.empty()) slots.Free.push_back(&slots.Generations.emplace_back());
    life = {slots.Free.back(), *slots.Free.back()};
    slots.Free.pop_back();
}

Tracked::~Tracked() {
    EndLife();
}

void Tracked::EndLife() {
    // The destructor comes here again after an early end; without this check the slot would be
    // freed twice and shared by two objects.
    if (!life.IsAlive()) return;
    ++*const_cast<std::uint32_t*>(life.Slot);
    Slots().Free.push_back(life.Slot);
}

void Fail(std::string_view message) {
    throw std::runtime_error(std::string(message));
}

void FailEmptyRef(std::string_view typeName) {
    Fail("Used an empty reference to " + std::string(typeName));
}

}
