/*
 * Reads and writes the tip window's definition through a single Visit, so that loading and saving
 * share the same field names and order, and looks up the record of one tip by its enum value.
 */
#include "Game/Window/UiTips/UiTipsDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UiTipsDef)

UiTipsDef::UiTipsDef()
{
    // Set here because Visit leaves layout out, so an archive cannot supply it.
    layout.isValid = true;
    layout.anchors = WindowAnchors(WindowAnchors::Sides::All);
}

template <typename Io>
void UiTipsDef::Visit(Io& io)
{
    io.Color("fillColor", fillColor);
    // The range reaches below zero because any duration not above 0 means no fade, so -1 is as
    // valid as 0.
    io.Float("fadeInDuration", fadeInDuration, -kMaxFadeSeconds, kMaxFadeSeconds);
    io.Float("fadeOutDuration", fadeOutDuration, -kMaxFadeSeconds, kMaxFadeSeconds);
    io.Field("fadeInSound", fadeInSound);
    io.Field("fadeOutSound", fadeOutSound);
    io.Object("clickableRenderData", clickableRenderData);
    io.Object("notClickableRenderData", notClickableRenderData);
    io.Object("tipDefs", tipDefs);
}

const UiTipDef* UiTipsDef::FindTipDef(UiTipType tip) const
{
    const int32_t index = static_cast<int32_t>(tip);
    if (!ASSERT_AS(tipDefs.IsIndexValid(index), "tipDefs.IsIndexValid(tip)"))
        return nullptr;
    return &tipDefs[index];
}
