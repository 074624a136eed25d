/*
 * Checks a level asset as it loads: first its own fields, then the pieces of its template.
 * Components that implement LevelContentCheck judge themselves, and the first problem found is
 * thrown as a content error naming the object, component and field.
 */
#include "game/levels/CustomLevel.h"

#include "game/levels/LevelContentCheck.h"

#include <functional>

namespace {

void CheckTemplatePieces(const engine::Template& level) {
    // A std::function, because the lambda has to call itself for the children.
    std::function<void(const engine::GameObject&)> visit = [&](const engine::GameObject& object) {
        for (const auto& component : object.Components()) {
            // Asks by cast, so a component type joins the check just by deriving from
            // LevelContentCheck.
            const auto* check = dynamic_cast<const LevelContentCheck*>(component.get());
            if (!check) continue;
            if (auto found = check->FindContentProblem())
                throw engine::ContentError(level.Path(),
                                           object.Path() + " (" + component->GetType().Name() + "." + found->field + ")",
                                           found->problem);
        }
        for (const engine::Transform* child : object.GetTransform().Children()) visit(child->GetGameObject());
    };
    visit(level.Root());
}

}  // namespace

void CustomLevel::Validate(engine::LoadContext& context) const {
    engine::LoadPlace fields(context, "fields");
    if (!levelTemplate) {
        engine::LoadPlace place(context, "levelTemplate");
        context.Fail("a level needs a levelTemplate");
    }
    if (ballsStartCount < 0) {
        engine::LoadPlace place(context, "ballsStartCount");
        context.Fail("must be 0 or more, found " + std::to_string(ballsStartCount));
    }
    if (amountBallsToWin < 1) {
        engine::LoadPlace place(context, "amountBallsToWin");
        context.Fail("must be at least 1, found " + std::to_string(amountBallsToWin));
    }
    // Comes last, as it dereferences the template checked above.
    CheckTemplatePieces(*levelTemplate);
}

std::string ObjectId(const CustomLevel& level) { return level.AssetPath(); }
