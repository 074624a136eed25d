#pragma once
// Files of the asset folder that come after the game has started. A browser page downloads only
// what the first frame needs; the build moves some files out of that download (the music, the
// fonts of scripts only some languages use), serves them beside the page in the same folders, and
// lists them in the asset folder's late-files.json:
//
//   {"afterFirstFrame": ["audio/song.ogg"], "whenAsked": ["fonts/OtherScript.ttf"]}
//
// Nothing is fetched before the first frame is drawn (its time is a budget too). Then the page
// fetches the files the game has asked for (Fetch), and the first list in the background; a file
// of the second list only when the game asks for it. It writes each into the asset folder and tells
// the game, which hands it to whoever waits for it (WhenHere), at the start of a frame
// (LateFileDelivery). A fetch that fails is one warning naming the file; the game goes on
// without it. On the desktop every file is there from the start (a listed file that is already in
// the folder counts as here), and the same code sees it "arrived" at once.
//
//   if (LateFiles::IsComing(path)) { /* a stand-in until then */ }
//   LateFiles::WhenHere(path, [weak] { if (auto me = weak.lock()) me->Load(path); });
//
// Paths are asset paths ("audio/song.ogg"), as the list and the scenes write them. The list is
// read from the current asset store's folder on first use, and again for another folder. Main
// thread only.
#include <functional>
#include <string>

namespace engine {

class LateFiles {
public:
    LateFiles() = delete;

    // On the list and neither arrived nor failed yet.
    static bool IsComing(const std::string& path);
    // Runs `arrived` once the file is in the asset folder: at once unless it is coming, else when
    // it arrives; never when its fetch fails. Callers that may be gone by then hold a weak
    // reference in the callback.
    static void WhenHere(const std::string& path, std::function<void()> arrived);
    // Asks for a coming file now, ahead of the background fetches (a font a language needs);
    // nothing when it is here already or on its way.
    static void Fetch(const std::string& path);

    // The platform's news (and a test's): the file is in the asset folder now, or will not come.
    static void Arrived(const std::string& path);
    static void Failed(const std::string& path, const std::string& why);
    // Takes in what the platform has fetched since the last call.
    static void DeliverNews();

    // The name of the list in the asset folder.
    static constexpr const char* kListFile = "late-files.json";
};

}  // namespace engine
