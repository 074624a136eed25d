#pragma once
// The game's built-in resources under assets/: data assets by type and folder, object templates,
// text resources. Everything is loaded on first use and kept for the run.
#include "engine/core/DataAsset.h"
#include "engine/core/Template.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

class AssetStore {
public:
    explicit AssetStore(std::filesystem::path root);
    static AssetStore* Current();
    static void SetCurrent(AssetStore* store);

    const std::filesystem::path& Root() const { return root_; }

    // Throws ContentError naming the file and the place when the file is missing or bad.
    std::shared_ptr<DataAsset> LoadAsset(const std::string& path, const TypeInfo& expected);
    template <class T> std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(LoadAsset(path, T::StaticType()));
    }
    // Every data asset of type T (or derived) anywhere in the store, in path order.
    template <class T> std::vector<std::shared_ptr<T>> LoadAll();
    std::vector<std::shared_ptr<DataAsset>> LoadAllOfType(const TypeInfo& type);

    TemplateRef LoadTemplate(const std::string& path);

    // The store's one asset of class T (its theme, its icon map), found on first use and kept:
    // scene files name its entries in many fields, and each search reads the whole folder. Fails
    // through `context`, at the place that needs it, when the store holds none or several ("`why`,
    // but the assets hold no Theme"); a broken one stops the load that needs it.
    template <class T> const T& LoadOnly(LoadContext& context, const std::string& why) {
        return static_cast<const T&>(LoadOnlyOf(T::StaticType(), context, why));
    }
    const DataAsset& LoadOnlyOf(const TypeInfo& type, LoadContext& context, const std::string& why);
    // The same without a place to report to: null unless the store holds exactly one, readable.
    template <class T> const T* FindOnly() { return static_cast<const T*>(FindOnlyOf(T::StaticType())); }
    const DataAsset* FindOnlyOf(const TypeInfo& type);

    bool Exists(const std::string& path) const;
    std::string ReadText(const std::string& path) const;
    // Parses a JSON file; a syntax error names the file, line and column.
    Json ReadJson(const std::string& path) const;
    // Files under a folder with the extension (".json"), as store paths, sorted.
    std::vector<std::string> List(const std::string& folder, const std::string& extension) const;

    void Clear();

private:
    std::filesystem::path root_;
    std::map<std::string, std::shared_ptr<DataAsset>> assets_;
    std::map<std::string, TemplateRef> templates_;
    std::set<std::string> loading_;
    std::map<const TypeInfo*, std::vector<std::shared_ptr<DataAsset>>> only_;
    const std::vector<std::shared_ptr<DataAsset>>& AllOfExactly(const TypeInfo& type);
    // The class each JSON file not loaded yet names in its "type" (none: not a data asset, or
    // unreadable, reported once), so that each LoadAll reads the store's files only once.
    std::map<std::string, std::optional<std::string>> declaredTypes_;
    const std::optional<std::string>& DeclaredType(const std::string& path);
};

template <class T>
std::vector<std::shared_ptr<T>> AssetStore::LoadAll() {
    std::vector<std::shared_ptr<T>> out;
    for (auto& asset : LoadAllOfType(T::StaticType())) out.push_back(std::static_pointer_cast<T>(asset));
    return out;
}

// Loads scene and template files: { "objects": [ ... ] } and { "root": { ... } }.
class SceneLoader {
public:
    static void LoadScene(const std::string& path, Scene& scene, AssetStore& assets);
    static GameObject& LoadTemplate(const std::string& path, const Json& root, Template& into, AssetStore& assets);
};

}  // namespace engine
