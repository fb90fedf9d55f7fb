// How a unit definition is drawn ("render"): the range its visual scale is adjusted by, drawn
// once per unit so that two units of one kind need not look alike, and whether shadows fall on it.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/FloatRange.h"

class UnitRenderDef : public Archivable
{
public:
    // "visualScaleAdjustRange", "isShadowReceiver".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Equal ends draw nothing from the world's stream.
    FloatRange visualScaleAdjustRange{1.0f, 1.0f};
    bool isShadowReceiver = false;

private:
    template <typename Io>
    void Visit(Io& io);
};
