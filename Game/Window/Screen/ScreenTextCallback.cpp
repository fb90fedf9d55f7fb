#include "Game/Window/Screen/ScreenTextCallback.h"

#include "Core/String/StringId.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

#include <cstddef>

void ScreenTextCallback::Fill(const ScreenTextCallback* callback, const Window& window, const StringId& text,
                              char* buffer, int32_t capacity)
{
    if (!ASSERT(buffer != NULL && capacity > 0))
        return;
    buffer[0] = '\0';
    if (callback != nullptr)
        callback->FillText(window, buffer, capacity);
    else
        StringCopy(buffer, static_cast<size_t>(capacity), text.GetText());
}
