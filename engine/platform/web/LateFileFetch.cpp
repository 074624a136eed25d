#include "engine/platform/LateFileFetch.h"

#include <emscripten.h>

#include <cstdlib>

namespace engine {
namespace {
// The page's fetcher (prerun.js). News comes as "+path" (arrived) or "-path\twhy" (failed); the
// string is malloc'd for us to free.
EM_JS(void, GfFetchLateFile, (const char* path), { Module.gfFetchLate(UTF8ToString(path)); });
EM_JS(char*, GfNextLateFileNews, (), {
    const news = Module.gfLateNews && Module.gfLateNews.shift();
    if (!news) return 0;
    const size = lengthBytesUTF8(news) + 1;
    const out = _malloc(size);
    stringToUTF8(news, out, size);
    return out;
});
}  // namespace

void FetchLateFileNow(const std::string& path) { GfFetchLateFile(path.c_str()); }

std::optional<LateFileNews> NextLateFileNews() {
    char* raw = GfNextLateFileNews();
    if (!raw) return std::nullopt;
    const std::string text(raw);
    std::free(raw);
    LateFileNews news;
    news.arrived = !text.empty() && text[0] == '+';
    const size_t tab = text.find('\t');
    news.path = text.substr(1, tab == std::string::npos ? std::string::npos : tab - 1);
    if (tab != std::string::npos) news.why = text.substr(tab + 1);
    return news;
}

}  // namespace engine
