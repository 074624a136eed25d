/*
 * Keeps process-wide shader values in three maps, one per value kind, so a float and a colour may
 * share a name without clashing. Setters overwrite and getters return copies; there is no locking.
 */
#include "engine/render/ShaderGlobals.h"

#include <map>

namespace engine {
namespace {

struct GlobalValues {
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, glm::vec4, std::less<>> colors;
    std::map<std::string, uint32_t, std::less<>> textures;
};

// Built on the first call, so it is usable even during static initialisation.
GlobalValues& Globals() {
    static GlobalValues values;
    return values;
}

// Uses find rather than operator[], so reading an unset name gives nullopt and does not insert a
// zero.
template <class Map>
std::optional<typename Map::mapped_type> Find(const Map& map, const std::string& name) {
    auto it = map.find(name);
    if (it == map.end()) return std::nullopt;
    return it->second;
}

}  // namespace

void ShaderGlobals::SetFloat(const std::string& name, float value) { Globals().floats[name] = value; }
void ShaderGlobals::SetColor(const std::string& name, glm::vec4 value) { Globals().colors[name] = value; }
void ShaderGlobals::SetTexture(const std::string& name, uint32_t texture) { Globals().textures[name] = texture; }

std::optional<float> ShaderGlobals::Float(const std::string& name) { return Find(Globals().floats, name); }
std::optional<glm::vec4> ShaderGlobals::Color(const std::string& name) { return Find(Globals().colors, name); }
std::optional<uint32_t> ShaderGlobals::Texture(const std::string& name) { return Find(Globals().textures, name); }

// Forgets texture names only; the GL textures are not deleted.
void ShaderGlobals::Clear() { Globals() = {}; }

}  // namespace engine
