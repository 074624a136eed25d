#include "game/persistence/SavableSetSerializer.h"

#include "engine/core/Log.h"
#include "engine/platform/AsideName.h"
#include "game/persistence/Prefs.h"
#include "game/persistence/SavableTypes.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace SaveSystem::Internal {

namespace {

constexpr const char* TypeProperty = "$type";

// One element of the stored array: the savable it describes, or nothing, with the reason why not
// added to problems (none for a type tag of a class the game does not have: that element is
// dropped quietly).
std::shared_ptr<Savable> ReadElement(size_t index, const nlohmann::ordered_json& element, std::vector<std::string>& problems) {
    if (!element.is_object()) {
        problems.push_back(fmt::format("element {} is {}, not an object", index, element.type_name()));
        return nullptr;
    }
    const auto tag = element.find(TypeProperty);
    if (tag == element.end() || !tag->is_string()) {
        problems.push_back(fmt::format("element {} has no \"$type\" text", index));
        return nullptr;
    }
    const SavableType* type = SavableTypes::FindByTag(tag->get_ref<const std::string&>());
    if (!type) return nullptr;
    std::shared_ptr<Savable> savable = type->create();
    std::vector<std::string> contentProblems;
    const bool usable = type->read(*savable, element, contentProblems);
    for (const auto& problem : contentProblems) problems.push_back(fmt::format("element {} ({}): {}", index, type->name, problem));
    return usable ? savable : nullptr;
}

// The stored text of a set; reads each Value, which marks the savable initialized.
std::string ToText(const Savables& savables) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& savable : savables) {
        const SavableType& type = SavableTypes::Of(*savable);
        nlohmann::ordered_json element = nlohmann::ordered_json::object();
        element[TypeProperty] = SavableTypes::TagOf(type);
        type.write(*savable, element);
        array.push_back(std::move(element));
    }
    // Text that is not valid UTF-8 (a collectible id from a broken asset) is stored with U+FFFD
    // rather than failing the save.
    return array.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

SavableSetSerializer::SavableSetSerializer(std::string key) : key(std::move(key)) {}

void SavableSetSerializer::Serialize(const Savables& savables) const {
    Prefs::SetString(key, ToText(savables));
    Prefs::Save();
}

Savables SavableSetSerializer::Deserialize() const {
    const std::string text = Prefs::GetString(key, "");
    Savables savables;
    if (text.empty()) return savables;

    // Any failure of the JSON library (malformed text, a number beyond a double, a value of an
    // unexpected kind) makes the text unreadable: it must never escape into the game's start-up.
    std::vector<std::string> problems;
    nlohmann::ordered_json array;
    try {
        array = nlohmann::ordered_json::parse(text);
        if (!array.is_array()) problems.push_back(std::string("the text is ") + array.type_name() + ", not an array");
    } catch (const nlohmann::json::exception& error) {
        problems.push_back(error.what());
    }
    if (problems.empty()) {
        for (size_t index = 0; index < array.size(); ++index) {
            try {
                if (auto savable = ReadElement(index, array[index], problems)) savables.push_back(std::move(savable));
            } catch (const nlohmann::json::exception& error) {
                problems.push_back(fmt::format("element {}: {}", index, error.what()));
            }
        }
    }
    if (!problems.empty()) {
        KeepAside(text, problems);
        Serialize(savables);
    }
    return savables;
}

void SavableSetSerializer::KeepAside(const std::string& text, const std::vector<std::string>& problems) const {
    const std::string aside = engine::AsideName(key, [](const std::string& name) { return Prefs::HasKey(name); });
    Prefs::SetString(aside, text);
    Prefs::Save();
    engine::Log::Error("[SavableSet] \"{}\" cannot be read ({}); the text was kept under \"{}\" and the set goes on with what could be read",
                       key, fmt::join(problems, "; "), aside);
}

}  // namespace SaveSystem::Internal
