// An end cap's definition: its place in the bottom bar ("layout") and the brush it paints there
// ("underlay").
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Window/WindowDef.h"
#include "Core/Window/WindowLayout.h"

class BottomBarEndCapDef : public WindowDef, public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    WindowLayout layout;
    BrushId underlay;

private:
    template <typename Io>
    void Visit(Io& io);
};
