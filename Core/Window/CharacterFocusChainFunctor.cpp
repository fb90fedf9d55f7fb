/*
 * Passes a typed character to a window's handler and, where the window has a debug hook, records
 * where it was trapped, when, and its text.
 */
#include "Core/Window/CharacterFocusChainFunctor.h"

#include "Core/String/StringLib.h"
#include "Core/Time/RealTime.h"
#include "Core/Window/Window.h"
#include "Core/Window/WindowDebugHook.h"

bool CharacterFocusChainFunctor::Handle(Window& window)
{
    return window.OnCharacterTyped(event);
}

void CharacterFocusChainFunctor::Record(Window& window, bool trappedHere, bool trappedInChildren)
{
    if (window.DebugHook() == nullptr)
        return;
    const char16_t unit[2] = {event.characterEvent.character, u'\0'};
    char text[8] = {};
    // One UTF-16 unit needs at most three UTF-8 bytes, so eight hold it with its terminator.
    ConvertUtf16ToUtf8(text, sizeof(text), unit);
    window.DebugHook()->characterTyped.Set(trappedHere, trappedInChildren, RealTime::GetSeconds(), text);
}
