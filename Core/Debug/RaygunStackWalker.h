// The crash-report client's stack walker: each frame of a walk becomes one frame of the
// report being built; everything else the walker would print is dropped.
#pragma once

#include "Core/Debug/StackWalker.h"
#include "Core/String/DynamicString.h"
#include "Core/Type/DynamicVector.h"

#include <cstdint>

class RaygunStackWalker : public StackWalker
{
public:
    struct Frame
    {
        int32_t lineNumber = 0;
        DynamicString fileName;
        DynamicString methodName;
    };

    // Walks the calling thread, this operation's frame first, appending one frame to frames
    // for each frame walked; false when no walk could be made.
    bool CollectFrames(DynamicVector<Frame>& frames);

protected:
    void OnSymInit(const char*, uint32_t, const char*) override {}
    void OnLoadModule(const char*, const char*, uint64_t, uint32_t, int32_t, const char*, const char*,
                      uint64_t) override
    {
    }
    void OnCallstackEntry(CallstackEntryType type, const CallstackEntry& entry) override;
    void OnDbgHelpErr(const char*, int32_t, uint64_t) override {}
    void OnOutput(const char*) override {}

private:
    DynamicVector<Frame>* collectedFrames = nullptr;
};
