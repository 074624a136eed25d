/*
 * Announces a savable's change to the sets that store it, and names savables by their registered
 * type.
 */
#include "game/persistence/Savable.h"

#include "game/events/ServiceEvents.h"
#include "game/persistence/SavableTypes.h"

#include <cassert>

void Savable::RaiseChanged() const {
    // Empty inside a constructor, where no shared_ptr owns the object yet.
    std::shared_ptr<const Savable> self = weak_from_this().lock();
    assert(self && "a savable is always made with std::make_shared");
    SavableChanged(std::move(self)).Invoke();
}

std::string ObjectId(const Savable& savable) { return std::string(SaveSystem::Internal::SavableTypes::Of(savable).name); }
