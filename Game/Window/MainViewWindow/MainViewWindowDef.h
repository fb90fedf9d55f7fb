// The main view window's definition "MainView": the band box's tolerance in pixels on either axis
// ("bandBoxTolerance"), its brush ("bandBoxBrush", empty for none) and the camera rotation's
// tolerance ("cameraRotateTolerance"), which is read and written with the definition and nothing
// else. The window always covers its parent, so it has no layout.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Window/WindowDef.h"

#include <cstdint>

class MainViewWindowDef : public WindowDef
{
public:
    static constexpr const char* kSetName = "MainView";
    // Beyond a screen's width a tolerance is a typing slip.
    static constexpr int32_t kMaxTolerance = 16384;

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int("bandBoxTolerance", bandBoxTolerance, 0, kMaxTolerance);
        io.Field("bandBoxBrush", bandBoxBrush);
        io.Int("cameraRotateTolerance", cameraRotateTolerance, 0, kMaxTolerance);
    }

    int32_t bandBoxTolerance = 0;
    BrushId bandBoxBrush;
    int32_t cameraRotateTolerance = 0;
};
