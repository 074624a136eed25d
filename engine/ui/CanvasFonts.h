#pragma once
// What the scene's labels need of the fonts, found by walking its Text and Icon components once
// when the scene loads: every font file of the faces they use is there (else start-up stops),
// and their glyphs are made ahead, several at once.
namespace engine {

class Scene;

class CanvasFonts {
public:
    // Throws ContentError naming the first font file that a Text or Icon of the scene needs and
    // that is missing or no font, and the object that needs it.
    static void CheckUsedBy(const Scene& scene);
    // Rasterises, several at once, the glyphs of every Text and Icon of the scene, so that its
    // first drawn frame does not make them one by one (where there are threads to share them).
    static void Prepare(const Scene& scene);
};

}  // namespace engine
