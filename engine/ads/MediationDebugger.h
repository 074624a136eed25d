#pragma once
// The local ad network's developer screen: whether the SDK is up, and each ad unit with its
// format and state. Closed by its close button or the back key.
#include "engine/render/WindowOverlay.h"

#include <string>
#include <vector>

namespace engine {

class MediationDebugger : public WindowOverlay {
public:
    struct Row {
        std::string adUnitId;
        std::string format;
        std::string state;  // "loading", "ready", "no fill", "showing", "not loaded"
    };

    void Open() { open_ = true; }
    void Close() { open_ = false; }
    bool IsOpen() const { return open_; }

    // What the list shows; the network refreshes it every frame while open.
    void SetContent(std::string sdkState, std::vector<Row> rows);
    const std::string& SdkState() const { return sdkState_; }
    const std::vector<Row>& Rows() const { return rows_; }

    bool OverlayVisible() const override { return open_; }
    void DrawOverlay(DrawList& list, glm::vec2 screenSize, Font* font) const override;

private:
    bool open_ = false;
    std::string sdkState_;
    std::vector<Row> rows_;
};

}  // namespace engine
