// The lines executed in one chat channel, oldest first and at most 100, with the place of the line
// last recalled: Up walks back from the newest, Down forward again.
#pragma once

#include "Core/String/DynamicString.h"
#include "Core/Type/DynamicVector.h"

#include <cstdint>

class HudChatChannelHistory
{
public:
    static constexpr int32_t kMaxEntryCount = 100;

    // The oldest goes when the history is full; the cursor moves past the newest.
    void Add(const char* text);
    bool CanMoveBackward() const { return entries.IsIndexValid(cursor - 1); }
    bool CanMoveForward() const { return entries.IsIndexValid(cursor + 1); }
    // The entry before (after) the cursor, which moves onto it; asserts and answers the empty text
    // when there is none.
    const char* MoveBackward();
    const char* MoveForward();
    // No entries, and nothing to recall until a line is added.
    void Clear();

    int32_t Count() const { return entries.Count(); }
    const char* GetEntry(int32_t index) const { return entries[index]; }
    int32_t Cursor() const { return cursor; }

private:
    DynamicVector<DynamicString> entries;
    int32_t cursor = 0;
};
