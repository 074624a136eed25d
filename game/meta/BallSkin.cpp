/*
 * Keeps the choice as an id in the saved state and turns it back into a collectible on demand.
 * Choose only writes the id; the next call of Chosen sees that it differs from the cached one and
 * searches again. Dress copies the chosen look under the ball and switches the ball's own shapes
 * off rather than removing them.
 */
#include "game/meta/BallSkin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/render/ShapeRenderer.h"
#include "game/meta/Collectible.h"
#include "game/meta/Collection.h"
#include "game/persistence/BallSkinSavable.h"
#include "game/persistence/GameState.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <set>
#include <vector>

namespace {

engine::GameObject* LookOf(const Collectible& collectible) {
    for (engine::Transform* child : collectible.GetGameObject().GetTransform().Children())
        if (child->GetGameObject().Name() == BallSkin::LookName) return &child->GetGameObject();
    return nullptr;
}

// The chosen id as last looked up in which collection, and what it named: the collection is
// searched once a choice, not once a ball.
struct ChoiceCache {
    std::string id;
    // Weak, so the cache does not keep a collection alive. The plain pointer below is returned
    // only while this one still names the current collection.
    std::weak_ptr<Collection> collection;
    Collectible* collectible = nullptr;
};
ChoiceCache& Cache() {
    static ChoiceCache cache;
    return cache;
}

// Each unusable choice is told once a run.
void WarnOnce(const std::string& id, const char* why) {
    static std::set<std::string> told;
    if (told.insert(id).second) engine::Log::Warning("[BallSkin] the chosen ball \"{}\" {}; the balls keep their own look", id, why);
}

void CollectShapes(engine::GameObject& object, std::vector<engine::ShapeRenderer*>& out) {
    for (engine::ShapeRenderer* shape : object.GetComponents<engine::ShapeRenderer>()) out.push_back(shape);
    for (engine::Transform* child : object.GetTransform().Children()) CollectShapes(child->GetGameObject(), out);
}

}  // namespace

bool BallSkin::CanBeChosen(const Collectible& collectible) { return collectible.IsUnlocked() && LookOf(collectible); }

Collectible* BallSkin::Chosen() {
    const std::string& id = GameState::Default().Get<BallSkinSavable>()->Value();
    if (id.empty()) return nullptr;
    const auto collection = Collection::Instance();
    ChoiceCache& cache = Cache();
    // Without the test of collection itself, having no collection would compare equal to an
    // expired weak pointer, and a stale collectible would be used. A remembered collectible has
    // its lock state checked on each call; a remembered failure is returned as it is.
    if (cache.id == id && collection && cache.collection.lock() == collection &&
        (!cache.collectible || cache.collectible->IsUnlocked()))
        return cache.collectible;
    cache = {id, collection, nullptr};
    Collectible* found = nullptr;
    if (collection)
        for (Collectible* c : collection->Collectibles())
            if (c->UniqueId() == id) found = c;
    if (!found) WarnOnce(id, "is not in the collection");
    else if (!found->IsUnlocked()) WarnOnce(id, "is locked");
    else if (!LookOf(*found)) WarnOnce(id, "has no \"Look\" to wear");
    else cache.collectible = found;
    return cache.collectible;
}

bool BallSkin::Choose(const Collectible& collectible) {
    if (!CanBeChosen(collectible)) return false;
    GameState::Default().Get<BallSkinSavable>()->SetValue(collectible.UniqueId());
    return true;
}

// Compares addresses, so only the object the collection lists matches, not a copy of it.
bool BallSkin::IsInUse(const Collectible& collectible) { return Chosen() == &collectible; }

void BallSkin::Dress(engine::GameObject& ball) {
    const Collectible* chosen = Chosen();
    if (!chosen) return;
    std::vector<engine::ShapeRenderer*> own;
    // Gathered before the look is added: the look becomes a child of the ball, and its shapes
    // would be switched off too.
    CollectShapes(ball, own);
    // The look is drawn where the ball's own shapes were in the drawing order, in its own order.
    int32_t lowest = std::numeric_limits<int32_t>::max();
    for (engine::ShapeRenderer* shape : own) {
        lowest = std::min(lowest, shape->sortingOrder);
        shape->SetEnabled(false);
    }
    engine::GameObject* skin = engine::Instantiate(*LookOf(*chosen), &ball.GetTransform());
    skin->SetName(SkinName);
    std::vector<engine::ShapeRenderer*> look;
    CollectShapes(*skin, look);
    int32_t lookLowest = std::numeric_limits<int32_t>::max();
    for (const engine::ShapeRenderer* shape : look) lookLowest = std::min(lookLowest, shape->sortingOrder);
    // Without own shapes, lowest is still the largest int32_t and no basis for a shift, so the
    // look keeps its authored orders.
    if (own.empty()) return;
    // Own orders 5 and 7 with look orders 0, 1, 2 give a shift of 5, so the look is drawn at 5, 6,
    // 7.
    for (engine::ShapeRenderer* shape : look) shape->sortingOrder += lowest - lookLowest;
}
