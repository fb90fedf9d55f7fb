// The look the five slots of the quest sequence share: the quest icon's place ("iconLayout"), the
// place of the pulse over the running quest ("activeOverlayLayout"), the frame under and over a
// slot ("underlay", "overlay"), the pulse itself ("activeOverlay") and the frame of a slot that
// shows no quest ("emptyQuestOverlay").
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushAnimationId.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Window/WindowLayout.h"

class QuestSequenceSlotDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("iconLayout", iconLayout);
        io.Object("activeOverlayLayout", activeOverlayLayout);
        io.Field("underlay", underlay);
        io.Field("overlay", overlay);
        io.Field("activeOverlay", activeOverlay);
        io.Field("emptyQuestOverlay", emptyQuestOverlay);
    }

    // Makes the textures of every brush and the pulse's atlas now.
    void LoadBrushTextures() const
    {
        for (const BrushId* brush : {&underlay, &overlay, &emptyQuestOverlay})
            brush->LoadBrushTextures();
        activeOverlay.LoadAtlasTexture();
    }

    WindowLayout iconLayout;
    WindowLayout activeOverlayLayout;
    BrushId underlay;
    BrushId overlay;
    BrushAnimationId activeOverlay;
    BrushId emptyQuestOverlay;
};
