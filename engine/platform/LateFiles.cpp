#include "engine/platform/LateFiles.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/platform/LateFileFetch.h"

#include <map>
#include <set>
#include <vector>

namespace engine {
namespace {

struct Coming {
    bool fetching = false;  // asked for, or fetched by the page on its own after the first frame
    std::vector<std::function<void()>> waiting;
};

struct LateList {
    std::filesystem::path root;
    std::map<std::string, Coming> coming;
};

// The list of the current asset store's folder, read when the folder is new to us.
LateList& List() {
    static LateList list;
    static bool read = false;
    AssetStore* store = AssetStore::Current();
    const std::filesystem::path root = store ? store->Root() : std::filesystem::path();
    if (read && list.root == root) return list;
    read = true;
    list = LateList{root, {}};
    if (!store || !store->Exists(LateFiles::kListFile)) return list;
    try {
        const Json json = store->ReadJson(LateFiles::kListFile);
        if (!json.is_object()) throw ContentError(LateFiles::kListFile, "", "is not an object of path lists");
        for (const char* key : {"afterFirstFrame", "whenAsked"}) {
            if (!json.contains(key)) continue;
            const Json& paths = json.at(key);
            if (!paths.is_array()) throw ContentError(LateFiles::kListFile, key, "is not a list of paths");
            for (size_t i = 0; i < paths.size(); ++i) {
                if (!paths[i].is_string())
                    throw ContentError(LateFiles::kListFile, std::string(key) + "[" + std::to_string(i) + "]", "is not a path");
                const std::string path = paths[i].get<std::string>();
                // A file already in the folder is here (the desktop, which has every file).
                if (store->Exists(path)) continue;
                // Fetched after the first frame whatever the game asks: on its way from the start.
                list.coming[path].fetching = key == std::string("afterFirstFrame");
            }
        }
    } catch (const ContentError& error) {
        // Without the list every file counts as there: a late one not yet fetched is then missing.
        Log::Warning("[LateFiles] {}; files fetched later are taken for missing", error.what());
        list.coming.clear();
    }
    return list;
}

}  // namespace

bool LateFiles::IsComing(const std::string& path) { return List().coming.count(path) != 0; }

void LateFiles::WhenHere(const std::string& path, std::function<void()> arrived) {
    auto& coming = List().coming;
    const auto it = coming.find(path);
    if (it == coming.end()) {
        arrived();
        return;
    }
    it->second.waiting.push_back(std::move(arrived));
}

void LateFiles::Fetch(const std::string& path) {
    auto& coming = List().coming;
    const auto it = coming.find(path);
    if (it == coming.end() || it->second.fetching) return;
    it->second.fetching = true;
    FetchLateFileNow(path);
}

void LateFiles::Arrived(const std::string& path) {
    auto& coming = List().coming;
    const auto it = coming.find(path);
    if (it == coming.end()) return;
    // Off the list first: a callback that asks again is told that the file is here.
    const std::vector<std::function<void()>> waiting = std::move(it->second.waiting);
    coming.erase(it);
    for (const auto& callback : waiting) callback();
}

void LateFiles::Failed(const std::string& path, const std::string& why) {
    auto& coming = List().coming;
    const auto it = coming.find(path);
    if (it == coming.end()) return;
    coming.erase(it);
    Log::Warning("[LateFiles] {} did not come ({}): the game goes on without it", path, why);
}

void LateFiles::DeliverNews() {
    while (std::optional<LateFileNews> news = NextLateFileNews()) {
        if (news->arrived)
            Arrived(news->path);
        else
            Failed(news->path, news->why);
    }
}

}  // namespace engine
