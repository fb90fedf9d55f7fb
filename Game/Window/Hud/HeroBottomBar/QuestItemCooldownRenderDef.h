// The flash a quest item button plays where its item's cooldown ended: its rectangle inside the
// button, the animation and how many times it loops, and the place and font of the cooldown text.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushAnimationId.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"

#include <cstdint>

class QuestItemCooldownRenderDef : public Archivable
{
public:
    // "layout", "finishedOverlay", "finishedOverlayMaxLoopCount", "textLayout", "textFont".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    WindowLayout layout;
    BrushAnimationId finishedOverlay;
    int32_t finishedOverlayMaxLoopCount = 0;
    WindowLayout textLayout;
    FontRef textFont;

private:
    template <typename Io>
    void Visit(Io& io);
};
