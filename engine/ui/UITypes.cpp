/*
 * Fills the type registry with the canvas, layout and control classes in one call, core types
 * first, so that loaded files can name them.
 */
#include "engine/ui/UITypes.h"

#include "engine/core/CoreTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Icon.h"
#include "engine/ui/IconMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShapePicture.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

void RegisterUITypes() {
    // The controls' files name their colours and sizes in the theme.
    RegisterCoreTypes();
    // Add is a template over the class itself, so the class's header has to be included above. A
    // new UI class needs both its include and its own line here before a file can name it.
    TypeRegistry::Add<Canvas>();
    TypeRegistry::Add<CanvasScaler>();
    TypeRegistry::Add<RectTransform>();
    TypeRegistry::Add<CanvasGroup>();
    TypeRegistry::Add<Image>();
    TypeRegistry::Add<Text>();
    TypeRegistry::Add<Icon>();
    TypeRegistry::Add<ShapePicture>();
    TypeRegistry::Add<Button>();
    TypeRegistry::Add<Toggle>();
    TypeRegistry::Add<Slider>();
    TypeRegistry::Add<Mask>();
    TypeRegistry::Add<LayoutGroup>();
    TypeRegistry::Add<IconMap>();
}

}  // namespace engine
