/*
 * Turns files under one root folder into shared, typed data assets and templates, and remembers
 * what it has loaded by path. A load first looks in its cache, then reads and parses the file,
 * builds the object and stores it only once it is complete. Assets and templates share one set of
 * paths being loaded, which is how a file that leads back to itself is caught. Searches by class
 * list the JSON files and peek at the declared type of each, so that files of other classes need
 * no full load. Paths are relative to the root and serve as the cache keys.
 */
#include "engine/core/AssetStore.h"

#include "engine/core/Log.h"
#include "engine/core/References.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {
namespace {
// Borrowed: SetCurrent only stores the pointer, and it is null until then.
AssetStore* currentStore = nullptr;
}

AssetStore::AssetStore(std::filesystem::path root) : root_(std::move(root)) {}
AssetStore* AssetStore::Current() { return currentStore; }
void AssetStore::SetCurrent(AssetStore* store) { currentStore = store; }

bool AssetStore::Exists(const std::string& path) const { return std::filesystem::is_regular_file(root_ / path); }

std::string AssetStore::ReadText(const std::string& path) const {
    std::ifstream in(root_ / path, std::ios::binary);
    if (!in) throw ContentError(path, "", "file not found under " + root_.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Json AssetStore::ReadJson(const std::string& path) const { return JsonText::Parse(path, ReadText(path)); }

std::vector<std::string> AssetStore::List(const std::string& folder, const std::string& extension) const {
    std::vector<std::string> out;
    const auto base = root_ / folder;
    if (!std::filesystem::is_directory(base)) return out;
    // The walk gives each file as the root's path and then its own: the store path is the rest
    // (working it out through the file system costs a look-up per folder of the path, per file).
    std::string prefix = root_.generic_string();
    // With the slash, root "data" cuts "data/ui/a.json" to "ui/a.json"; without it the store path
    // would begin with "/".
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    for (const auto& entry : std::filesystem::recursive_directory_iterator(base)) {
        if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
        const std::string file = entry.path().generic_string();
        out.push_back(file.compare(0, prefix.size(), prefix) == 0 ? file.substr(prefix.size())
                                                                 : std::filesystem::relative(entry.path(), root_).generic_string());
    }
    // Directory walks come in no set order; sorting keeps load order and the names in error
    // messages the same between machines.
    std::sort(out.begin(), out.end());
    return out;
}

std::shared_ptr<DataAsset> AssetStore::LoadAsset(const std::string& path, const TypeInfo& expected) {
    // The cache is keyed by path alone, and an earlier caller may have asked for a base class, so
    // the type is checked again on a hit.
    if (auto it = assets_.find(path); it != assets_.end()) {
        if (!it->second->GetType().IsA(expected))
            throw ContentError(path, "type", "is a " + it->second->GetType().Name() + ", expected " + expected.Name());
        return it->second;
    }
    const Json json = ReadJson(path);
    LoadContext context(path, this);
    if (!json.is_object() || !json.contains("type") || !json["type"].is_string())
        context.Fail("a data asset needs {\"type\": \"ClassName\", \"fields\": {...}}");
    const std::string typeName = json["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Find(typeName);
    {
        LoadPlace place(context, "type");
        if (!type || !type->IsA(DataAsset::StaticType()) || !type->Factory())
            context.Fail("unknown data asset type \"" + typeName + "\"");
        if (!type->IsA(expected)) context.Fail("is a " + typeName + ", expected " + expected.Name());
    }
    for (const auto& [key, value] : json.items())
        if (key != "type" && key != "fields") {
            LoadPlace place(context, key);
            context.Fail("unknown key (a data asset has \"type\" and \"fields\")");
        }
    // An asset enters assets_ only when finished, so if A refers to B and B back to A, the second
    // request for A misses the cache and is stopped here instead of recursing without end.
    if (loading_.count(path)) context.Fail("the asset refers to itself");
    loading_.insert(path);
    // Takes the path out again on a throw as well; otherwise a later retry would be reported as a
    // reference to itself.
    struct Done {
        std::set<std::string>& set;
        const std::string& path;
        ~Done() { set.erase(path); }
    } done{loading_, path};

    // The cast relies on the IsA(DataAsset) check above.
    std::shared_ptr<DataAsset> asset(static_cast<DataAsset*>(type->Factory()().release()));
    asset->assetPath_ = path;
    asset->SetName(std::filesystem::path(path).stem().string());
    if (json.contains("fields")) {
        LoadPlace place(context, "fields");
        LoadFields(*type, asset.get(), json["fields"], context);
    }
    // A data asset has no scene objects around it, so an object path in its fields ends in the
    // error of ResolveObjectPath. Must be set before the deferred work runs.
    context.findObject = [](std::string_view) -> GameObject* { return nullptr; };
    context.RunDeferred();
    asset->Validate(context);
    // Stored after Validate, so an asset that fails is not kept and the next request reads the
    // file again.
    assets_[path] = asset;
    return asset;
}

std::vector<std::shared_ptr<DataAsset>> AssetStore::LoadAllOfType(const TypeInfo& type) {
    std::vector<std::shared_ptr<DataAsset>> out;
    for (const std::string& path : List("", ".json")) {
        if (!assets_.count(path)) {
            // Only data assets of the wanted class are loaded; scenes and templates are skipped.
            const std::optional<std::string>& named = DeclaredType(path);
            if (!named) continue;
            const TypeInfo* found = TypeRegistry::Find(*named);
            if (!found || !found->IsA(type)) continue;
        }
        try {
            // Asks for the base class, because a cached asset of another class would make a
            // narrower request throw; the next line does the filtering.
            auto asset = LoadAsset(path, DataAsset::StaticType());
            if (asset->GetType().IsA(type)) out.push_back(asset);
        } catch (const ContentError& error) {
            Log::Error("[AssetStore] {}", error.what());
        }
    }
    return out;
}

const std::vector<std::shared_ptr<DataAsset>>& AssetStore::AllOfExactly(const TypeInfo& type) {
    // An empty result is remembered too, so files added later go unseen until Clear. A load that
    // throws stores nothing.
    if (auto it = only_.find(&type); it != only_.end()) return it->second;
    std::vector<std::shared_ptr<DataAsset>> found;
    // Unlike LoadAll, a broken one stops the load that needs it: every screen depends on it.
    for (const std::string& path : List("", ".json")) {
        const std::optional<std::string>& named = DeclaredType(path);
        // Compares names, so subclasses do not count, unlike in LoadAllOfType.
        if (named && *named == type.Name()) found.push_back(LoadAsset(path, type));
    }
    return only_[&type] = std::move(found);
}

// The caches own the asset: don't keep the reference past Clear unless something else holds the
// asset.
const DataAsset& AssetStore::LoadOnlyOf(const TypeInfo& type, LoadContext& context, const std::string& why) {
    const auto& found = AllOfExactly(type);
    if (found.empty()) context.Fail(why + ", but the assets hold no " + type.Name());
    if (found.size() > 1)
        context.Fail(why + ", but the assets hold two " + type.Name() + "s (" + found[0]->AssetPath() + ", " +
                     found[1]->AssetPath() + "); keep one");
    return *found.front();
}

const DataAsset* AssetStore::FindOnlyOf(const TypeInfo& type) {
    try {
        const auto& found = AllOfExactly(type);
        return found.size() == 1 ? found.front().get() : nullptr;
    } catch (const ContentError&) {
        return nullptr;  // reported by the load that needed it
    }
}

const std::optional<std::string>& AssetStore::DeclaredType(const std::string& path) {
    // The empty entry goes in before the read, so a file that fails is logged once and then counts
    // as having no type until Clear.
    auto [it, added] = declaredTypes_.try_emplace(path);
    if (!added) return it->second;
    try {
        // Only as far as the "type", or a scene's "objects" or a template's "root" (which have none):
        // a search by class would otherwise read every level and scene whole.
        const std::string text = ReadText(path);
        const JsonText::Member type = JsonText::TopLevelText(text, "type", {"objects", "root"});
        if (type.malformed) JsonText::Parse(path, text);  // names the place
        it->second = type.text;
    } catch (const ContentError& error) {
        Log::Error("[AssetStore] {}", error.what());
    }
    return it->second;
}

TemplateRef AssetStore::LoadTemplate(const std::string& path) {
    if (auto it = templates_.find(path); it != templates_.end()) return it->second;
    // The set also holds data assets being loaded, so a loop that runs through both kinds is
    // caught.
    if (loading_.count(path)) throw ContentError(path, "", "the template contains itself");
    loading_.insert(path);
    struct Done {
        std::set<std::string>& set;
        const std::string& path;
        ~Done() { set.erase(path); }
    } done{loading_, path};
    const Json json = ReadJson(path);
    auto made = std::make_shared<Template>(path);
    SceneLoader::LoadTemplate(path, json, *made, *this);
    templates_[path] = made;
    return made;
}

// Assets still held elsewhere live on, but the next load of the same path makes a second, separate
// object.
void AssetStore::Clear() {
    assets_.clear();
    templates_.clear();
    declaredTypes_.clear();
    only_.clear();
}

void FieldCodec<TemplateRef>::Load(const Json& v, TemplateRef& out, LoadContext& c) {
    // Reset first, so null or a failed load leaves no earlier template behind.
    out = nullptr;
    if (v.is_null()) return;
    const std::string path = detail::ReadPath(v, c);
    try {
        out = c.Assets()->LoadTemplate(path);
    } catch (const ContentError& inner) {
        // Fails again in the referring file's context, so the message gives both the place that
        // refers and the cause inside the template.
        c.Fail("template \"" + path + "\" cannot be used: " + inner.what());
    }
}

namespace detail {

std::string ReadPath(const Json& value, LoadContext& context) {
    // Null is refused here as well, so a caller that allows it must test for it first, as the
    // template codec does.
    if (!value.is_string() || value.get<std::string>().empty()) WrongKind(context, "a path text or null", value);
    return value.get<std::string>();
}

GameObject* ResolveObjectPath(LoadContext& context, const std::string& path) {
    // An unset findObject is treated like a path that matches nothing.
    GameObject* object = context.findObject ? context.findObject(path) : nullptr;
    if (!object) context.Fail("no object at path \"" + path + "\" in this file");
    return object;
}

}  // namespace detail
}  // namespace engine
