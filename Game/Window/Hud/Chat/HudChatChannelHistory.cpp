/*
 * Keeps a cursor that Add puts one past the newest line, so with three entries it is 3 and the
 * first step back recalls index 2.
 */
#include "Game/Window/Hud/Chat/HudChatChannelHistory.h"

#include "Core/Utility/Output.h"

void HudChatChannelHistory::Add(const char* text)
{
    if (entries.Count() >= kMaxEntryCount)
        entries.RemoveAt(0);
    DynamicString& entry = entries.PushBack();
    entry.Clear();
    entry.Append(text);
    cursor = entries.Count();
}

const char* HudChatChannelHistory::MoveBackward()
{
    if (!ASSERT(CanMoveBackward()))
        return "";
    --cursor;
    return entries[cursor];
}

const char* HudChatChannelHistory::MoveForward()
{
    if (!ASSERT(CanMoveForward()))
        return "";
    ++cursor;
    return entries[cursor];
}

void HudChatChannelHistory::Clear()
{
    entries.Clear();
    // Both neighbours, -2 and 0, are invalid in an empty list, so neither direction can move.
    cursor = -1;
}
