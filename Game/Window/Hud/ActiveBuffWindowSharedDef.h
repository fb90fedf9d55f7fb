// The look shared by the 24 icons of an active buffs window ("buffWindow" of its definition): the
// first icon's place in the window and the icons' size and horizontal stride, the underlays and
// overlays of the positive and the negative group, where the buff's icon goes ("iconLayout"; the
// overlay is drawn there too, "overlayLayout" is read and kept), the duration bar at full length
// and its colours by group, and the place and font of the number.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Render/Color.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"

#include <cstdint>

class ActiveBuffWindowSharedDef : public Archivable
{
public:
    // Pixels at the design size; a stride beyond it is refused where it is read.
    static constexpr int32_t kMaxStride = 4096;

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Point("firstBuffOffset", firstBuffOffset);
        io.Size("buffSize", buffSize);
        io.Int("stride", stride, -kMaxStride, kMaxStride);
        io.Field("positiveUnderlay", positiveUnderlay);
        io.Field("negativeUnderlay", negativeUnderlay);
        io.Field("positiveOverlay", positiveOverlay);
        io.Field("negativeOverlay", negativeOverlay);
        io.Object("iconLayout", iconLayout);
        io.Object("overlayLayout", overlayLayout);
        io.Object("durationBarLayout", durationBarLayout);
        io.Color("positiveDurationBarColor", positiveDurationBarColor);
        io.Color("negativeDurationBarColor", negativeDurationBarColor);
        io.Object("numberLayout", numberLayout);
        io.Object("numberFont", numberFont);
    }

    Point firstBuffOffset{0, 0};
    Size buffSize{0, 0};
    int32_t stride = 0;
    BrushId positiveUnderlay;
    BrushId negativeUnderlay;
    BrushId positiveOverlay;
    BrushId negativeOverlay;
    WindowLayout iconLayout;
    WindowLayout overlayLayout;
    WindowLayout durationBarLayout;
    Color positiveDurationBarColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color negativeDurationBarColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    WindowLayout numberLayout;
    FontRef numberFont;
};
