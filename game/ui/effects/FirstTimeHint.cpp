#include "game/ui/effects/FirstTimeHint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenSafeArea.h"
#include "game/gameplay/BottomLid.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/RopePart.h"
#include "game/persistence/FirstTimeHintsSavable.h"
#include "game/persistence/GameState.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace {

// Every T below the top of the hierarchy the object is in: the level it belongs to, and not
// another level still on its way out in the same frame.
template <class T>
void CollectInLevel(const engine::GameObject& object, std::vector<engine::Ref<T>>& out) {
    for (T* found : object.GetComponents<T>()) out.emplace_back(found);
    for (const engine::Transform* child : object.GetTransform().Children()) CollectInLevel(child->GetGameObject(), out);
}

const engine::GameObject& LevelRoot(const engine::GameObject& object) {
    const engine::Transform* top = &object.GetTransform();
    while (top->Parent()) top = top->Parent();
    return top->GetGameObject();
}

}  // namespace

void FirstTimeHint::Start() {
    const engine::GameObject& level = LevelRoot(GetGameObject());
    if (action == HintAction::OpenLid) CollectInLevel(level, lids_);
    else CollectInLevel(level, ropes_);
    if (hintId.empty() || !hint || (lids_.empty() && ropes_.empty()))
        engine::Log::Warning("[FirstTimeHint] {} needs a hintId, a hint element and a {} in its level; it shows nothing",
                             GetGameObject().Path(), action == HintAction::OpenLid ? "BottomLid" : "RopePart");
    if (const engine::RectTransform* designed = box.Get()) {
        boxHome_ = designed->anchoredPosition;
        boxWidth_ = designed->sizeDelta.x;
    }
    SetShowing(false);
}

bool FirstTimeHint::Done() const {
    for (const auto& lid : lids_)
        if (const BottomLid* live = lid.Get(); live && live->IsOpened()) return true;
    for (const auto& rope : ropes_)
        if (const RopePart* live = rope.Get(); live && live->IsCut()) return true;
    return false;
}

void FirstTimeHint::Update() {
    if (hintId.empty() || !hint) return;
    // Only while the level is played: the lid and the ropes do nothing before, and a level looked
    // at by the designers' tools has no store behind it.
    const GameManager* manager = GameManager::Instance();
    if (!manager || !manager->isPlay) return SetShowing(false);
    auto hints = GameState::Default().Get<FirstTimeHintsSavable>();
    if (!hints->IsDone(hintId) && Done()) hints->MarkDone(hintId);
    glm::vec3 world;
    const bool show = !hints->IsDone(hintId) && Target(world);
    SetShowing(show);
    if (show) Place(world);
}

bool FirstTimeHint::Target(glm::vec3& world) const {
    for (const auto& lid : lids_)
        if (const BottomLid* live = lid.Get()) return world = live->GetTransform().Position(), true;
    for (const auto& rope : ropes_)
        if (const RopePart* live = rope.Get(); live && !live->IsCut()) return world = live->GetTransform().Position(), true;
    return false;
}

void FirstTimeHint::Place(const glm::vec3& world) {
    const engine::Camera* camera = engine::Camera::Main();
    const engine::Canvas* canvas = GetGameObject().GetComponentInParent<engine::Canvas>();
    engine::RectTransform* element = hint.Get();
    if (!camera || !canvas || !element) return;
    // Real time, so the hint keeps moving while the game stands still around it.
    phase_ = std::fmod(phase_ + engine::Time::UnscaledDeltaTime() / std::max(period, 1e-3f), 1.0f);
    const float swing = std::sin(phase_ * glm::two_pi<float>());
    const glm::vec2 screen = glm::vec2(camera->WorldToScreenPoint(world));
    const float scale = canvas->ScaleFactor();
    element->SetPivotScreenPosition(screen + (offset + motion * swing) * scale);
    KeepBoxInside(screen + offset * scale, scale);
}

void FirstTimeHint::KeepBoxInside(glm::vec2 still, float scale) {
    engine::RectTransform* pill = box.Get();
    const engine::RectTransform* element = hint.Get();
    if (!pill || !element || scale <= 0) return;
    const glm::vec4 safe = engine::ScreenSafeArea::Rect();
    const float margin = kBoxMargin * scale;
    const float width = std::max(0.0f, std::min(boxWidth_ * scale, safe.z - 2.0f * margin));
    pill->sizeDelta.x = width / scale;
    // Where the box's centre would be under the still hint, moved in from the edges.
    const float wanted = still.x + boxHome_.x * scale;
    const float low = safe.x + margin + width * 0.5f, high = safe.x + safe.z - margin - width * 0.5f;
    const float centre = low <= high ? std::clamp(wanted, low, high) : safe.x + safe.z * 0.5f;
    // The box hangs from the moving hint: it takes the hint's swing back out.
    pill->anchoredPosition.x = (centre - element->PivotScreenPosition().x) / scale;
}

void FirstTimeHint::SetShowing(bool showing) {
    if (engine::RectTransform* element = hint.Get(); element && element->GetGameObject().ActiveSelf() != showing)
        element->GetGameObject().SetActive(showing);
}

bool FirstTimeHint::IsShowing() const {
    const engine::RectTransform* element = hint.Get();
    return element && element->GetGameObject().ActiveInHierarchy();
}
