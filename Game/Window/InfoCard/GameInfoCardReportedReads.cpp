/*
 * Tells the first report of a key from its repeats, comparing addresses only.
 */
#include "Game/Window/InfoCard/GameInfoCardReportedReads.h"

bool GameInfoCardReportedReads::WasReported(const void* key) const
{
    return keys.Contains(key);
}

bool GameInfoCardReportedReads::IsFirstReport(const void* key)
{
    if (WasReported(key))
        return false;
    // With 256 keys held, a 257th is not stored and so returns true on every call.
    if (keys.CanPushBack())
        keys.PushBack(key);
    return true;
}
