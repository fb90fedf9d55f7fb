// The arrow a tip points with on one side of the outlined control: where it sits relative to the
// outline ("layout"), its brush animation ("animation") and how many loops of it play
// ("animationLoopCount"; not above 0 loops without end).
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushAnimationId.h"
#include "Core/Window/WindowLayout.h"

#include <cstdint>

class UiTipArrowDef : public Archivable
{
public:
    // Beyond this a loop count is a typing slip.
    static constexpr int32_t kMaxAnimationLoopCount = 1000;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    WindowLayout layout;
    BrushAnimationId animation;
    int32_t animationLoopCount = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};
