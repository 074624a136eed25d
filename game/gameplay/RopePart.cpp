#include "game/gameplay/RopePart.h"

#include "engine/core/Scene.h"
#include "game/gameplay/GameManager.h"

void RopePart::Start() { joint = GetComponent<engine::HingeJoint2D>(); }

void RopePart::OnPointerEnter(const engine::PointerEventData&) {
    const GameManager* manager = GameManager::Instance();
    if (manager && manager->isPlay && joint) engine::Destroy(joint.Get());
}
