#include "engine/scene/Ref.h"

#include "engine/scene/TypeName.h"

#include <stdexcept>

namespace qv {
namespace {

std::vector<uint32_t> freeSlots;

} // namespace

Entity::Entity()
{
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(Lifetime::generations.size()));
        Lifetime::generations.push_back(1);
    }
    lifetime.slot = freeSlots.back();
    lifetime.generation = Lifetime::generations[lifetime.slot];
    freeSlots.pop_back();
}

Entity::~Entity()
{
    Expire();
}

void Entity::Expire()
{
    if (lifetime.IsAlive()) {
        ++Lifetime::generations[lifetime.slot];
        freeSlots.push_back(lifetime.slot);
    }
}

void ThrowEmptyRef(const std::type_info& pointer)
{
    throw std::logic_error("an empty reference was used: " + TypeName(pointer));
}

} // namespace qv
