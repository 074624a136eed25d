#pragma once
// The registry of the game's own savable classes. A type tag in stored text resolves only against
// this list, so stored text never decides what else gets constructed.
#include "game/persistence/Savable.h"
#include "game/persistence/SavableJson.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace SaveSystem::Internal {

struct SavableType {
    std::string_view name;  // the class name: the savable's identity in stored text
    std::type_index type;
    std::shared_ptr<Savable> (*create)();
    // Adds "Value" or "Dictionary" to the savable's element.
    void (*write)(const Savable& savable, nlohmann::ordered_json& element);
    // Fills a fresh savable from its element; false when the element cannot be used.
    bool (*read)(Savable& savable, const nlohmann::ordered_json& element, std::vector<std::string>& problems);

    template <class T>
    static SavableType Of(std::string_view name) {
        return {name, typeid(T), [] { return std::shared_ptr<Savable>(std::make_shared<T>()); },
                [](const Savable& savable, nlohmann::ordered_json& element) {
                    SavableJson::Write(static_cast<const T&>(savable), element);
                },
                [](Savable& savable, const nlohmann::ordered_json& element, std::vector<std::string>& problems) {
                    return SavableJson::Read(static_cast<T&>(savable), element, problems);
                }};
    }
};

class SavableTypes {
public:
    // The class of a type tag, "<class name>, <ModuleName>"; null for any other text.
    static const SavableType* FindByTag(std::string_view tag);
    // The type tag of a class.
    static std::string TagOf(const SavableType& type);
    // The class of a savable; every savable the game makes is in the registry.
    static const SavableType& Of(const Savable& savable);
    // The same, or null for a class outside the registry (a test's own savable).
    static const SavableType* Find(const Savable& savable);

    // The word after the class name in every type tag.
    static constexpr std::string_view ModuleName = "Gatefall";

private:
    static const std::vector<SavableType>& All();
};

}  // namespace SaveSystem::Internal
