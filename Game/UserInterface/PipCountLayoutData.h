// Where a pip count's pips stand: their size, the first one's top-left corner and the offset from
// one to the next (pixels at scale 1), and the underlay's and the icon's rectangles inside a pip.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Point.h"
#include "Core/Window/WindowLayout.h"

class PipCountLayoutData : public Archivable
{
public:
    // "pipSize", "pipTopLeftBegin", "pipStride", "underlayLayout", "iconLayout".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Width and height.
    Point pipSize;
    Point pipTopLeftBegin;
    Point pipStride;
    WindowLayout underlayLayout;
    WindowLayout iconLayout;

private:
    template <typename Io>
    void Visit(Io& io);
};
