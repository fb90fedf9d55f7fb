/*
 * Swaps a button's icon and caption with its active state. Both getters ask IsActive() on every
 * call and cache nothing, so a change of state shows the next time they are called.
 */
#include "Game/Window/Screen/ScreenToggleButton.h"

#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

// The base class receives toggleDef before that member is constructed, so its constructor may bind
// the reference but not read through it.
ScreenToggleButton::ScreenToggleButton(const char* name_)
    : ScreenButton(name_, toggleDef)
{
}

ScreenToggleButton::~ScreenToggleButton() = default;

void ScreenToggleButton::GetText(char* buffer, int32_t capacity) const
{
    if (!ASSERT(buffer != NULL && capacity > 0))
        return;
    const StringId& text = IsActive() ? toggleDef.textWhenActive : toggleDef.text;
    StringCopy(buffer, static_cast<size_t>(capacity), text.GetText());
}

Brush* ScreenToggleButton::IconBrush()
{
    return IsActive() ? toggleDef.iconWhenActive.GetBrush() : toggleDef.icon.GetBrush();
}
