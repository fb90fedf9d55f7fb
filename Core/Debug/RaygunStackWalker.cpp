/*
 * Collects a walk's frames by pointing a member at the caller's array while the walk runs, so that
 * the entry callback can append to it.
 */
#include "Core/Debug/RaygunStackWalker.h"

bool RaygunStackWalker::CollectFrames(DynamicVector<Frame>& frames)
{
    collectedFrames = &frames;
    const bool walked = ShowCallstack();
    collectedFrames = nullptr;
    return walked;
}

void RaygunStackWalker::OnCallstackEntry(CallstackEntryType type, const CallstackEntry& entry)
{
    // The closing LastEntry repeats the entry of the last frame reported, so taking it would list
    // that frame twice.
    if (collectedFrames == nullptr || type == CallstackEntryType::LastEntry || entry.offset == 0)
        return;
    Frame& frame = collectedFrames->PushBack();
    frame.lineNumber = static_cast<int32_t>(entry.lineNumber);
    frame.fileName.Append(entry.lineFileName);
    frame.methodName.Append(entry.undecoratedFullName);
}
