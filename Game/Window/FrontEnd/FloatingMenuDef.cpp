#include "Game/Window/FrontEnd/FloatingMenuDef.h"

#include "Core/Utility/Output.h"

const char* FloatingMenuDef::ButtonText(FloatingMenuAction action) const
{
    const int32_t index = static_cast<int32_t>(action);
    if (!ASSERT_AS(buttonDefs.IsIndexValid(index), "_buttonDefs.IsIndexValid(action)"))
        return "";
    const char* text = buttonDefs[index].text.GetText();
    return text != nullptr ? text : "";
}

Brush* FloatingMenuDef::ButtonIcon(FloatingMenuAction action) const
{
    const int32_t index = static_cast<int32_t>(action);
    if (!ASSERT_AS(buttonDefs.IsIndexValid(index), "_buttonDefs.IsIndexValid(action)"))
        return nullptr;
    return buttonDefs[index].icon.GetBrush();
}
