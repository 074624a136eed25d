#pragma once
// A headless runtime with the input and UI systems, the default 540 x 960 screen and a canvas
// scaled from 1080 x 1920 (half a pixel a canvas unit), and small builders of UI elements.
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "tests/support/RuntimeFixture.h"

namespace ui_testing {

class UIFixture : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        Rt().AddSystem<engine::InputSystem>();
        Rt().AddSystem<engine::UISystem>();
        canvasObject = ActiveScene().CreateGameObject("UI");
        canvas = canvasObject->AddComponent<engine::Canvas>();
        canvasObject->AddComponent<engine::CanvasScaler>();
    }

    // An element of `size` canvas units whose centre is `centre` canvas units from the parent's middle.
    engine::GameObject* Element(const char* name, glm::vec2 centre, glm::vec2 size, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = ActiveScene().CreateGameObject(name, &(parent ? parent : canvasObject)->GetTransform());
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
        rect->anchoredPosition = centre;
        rect->sizeDelta = size;
        return object;
    }
    engine::Image* Box(const char* name, glm::vec2 centre, glm::vec2 size, engine::GameObject* parent = nullptr) {
        return Element(name, centre, size, parent)->AddComponent<engine::Image>();
    }
    // Canvas units from the middle to screen pixels: the canvas is 1080 x 1920 on 540 x 960.
    static glm::vec2 Screen(glm::vec2 canvasPoint) { return glm::vec2(270, 480) + canvasPoint * 0.5f; }

    void Tap(glm::vec2 canvasPoint) {
        engine::Input::InjectPointerDown(Screen(canvasPoint));
        engine::Input::InjectPointerUp(Screen(canvasPoint));
        Frames(2);
    }

    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace ui_testing
