/*
 * Raises the change event for a savable and describes one by its class name or stored content,
 * both looked up in SavableTypes.
 */
#include "game/persistence/Savable.h"

#include "game/events/ServiceEvents.h"
#include "game/persistence/SavableTypes.h"

#include <cassert>

void Savable::RaiseChanged() const {
    // The event shares ownership, so the savable outlives its delivery.
    std::shared_ptr<const Savable> self = weak_from_this().lock();
    assert(self && "a savable is always made with std::make_shared");
    SavableChanged(std::move(self)).Invoke();
}

std::string ObjectId(const Savable& savable) { return std::string(SaveSystem::Internal::SavableTypes::Of(savable).name); }

nlohmann::ordered_json StoredContent(const Savable& savable) {
    nlohmann::ordered_json element = nlohmann::ordered_json::object();
    using SaveSystem::Internal::SavableJson;
    const SaveSystem::Internal::SavableType* type = SaveSystem::Internal::SavableTypes::Find(savable);
    if (!type) return nullptr;
    type->write(savable, element);
    // Returns the bare content: an element {"Value": 5} gives 5.
    for (const char* property : {SavableJson::ValueProperty, SavableJson::DictionaryProperty})
        if (element.contains(property)) return element[property];
    return nullptr;
}
