/*
 * Forwards to g_platformClipboard when there is one. Without it SetText does nothing and GetText
 * stores just the terminator, hence the size above zero.
 */
#include "Core/Input/Clipboard.h"

#include "Core/Input/PlatformClipboard.h"
#include "Core/Utility/Output.h"

namespace Clipboard
{
void GetText(char16_t* buffer, int32_t bufferSize)
{
    if (!ASSERT(bufferSize > 0))
        return;
    if (g_platformClipboard != nullptr)
        g_platformClipboard->GetText(buffer, bufferSize, false);
    else
        buffer[0] = u'\0';
}

void SetText(const char16_t* text)
{
    if (g_platformClipboard != nullptr)
        g_platformClipboard->SetText(text, false);
}
}
