// The surrender vote's member slots' definition: the panel's keys, where slot 0 sits inside the
// panel ("slotsTopLeft"), the size of every slot ("slotsSize") and the step from one slot to the
// next ("slotsStride"), the icon's place inside a slot with the icons of a member who has not
// answered, who accepted and who declined, and the place and the animations played once as a
// member accepts or declines.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/Render/Brush/BrushAnimationId.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

class SurrenderVoteWindowSlotsPanelDef : public ScreenPanelDef
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Point("slotsTopLeft", slotsTopLeft);
        io.Size("slotsSize", slotsSize);
        io.Point("slotsStride", slotsStride);
        io.Object("iconLayout", iconLayout);
        io.Field("notAnsweredSlotIcon", notAnsweredSlotIcon);
        io.Field("acceptedSlotIcon", acceptedSlotIcon);
        io.Field("declinedSlotIcon", declinedSlotIcon);
        io.Object("iconAnimationLayout", iconAnimationLayout);
        io.Field("acceptedSlotIconAnimation", acceptedSlotIconAnimation);
        io.Field("declinedSlotIconAnimation", declinedSlotIconAnimation);
    }

    Point slotsTopLeft{0, 0};
    Size slotsSize{0, 0};
    Point slotsStride{0, 0};
    WindowLayout iconLayout;
    BrushId notAnsweredSlotIcon;
    BrushId acceptedSlotIcon;
    BrushId declinedSlotIcon;
    WindowLayout iconAnimationLayout;
    BrushAnimationId acceptedSlotIconAnimation;
    BrushAnimationId declinedSlotIconAnimation;
};
