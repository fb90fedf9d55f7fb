// Where the capture bar and a ping icon sit over a unit that is not a hero, in pixels from the
// unit's status position.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Point.h"
#include "Core/Math/Size.h"

#include <cstdint>

class MainViewNonHeroStatus : public Archivable
{
public:
    // "captureBarOffset", "captureBarSize", "pingIconYOffset".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    Size captureBarOffset;
    Point captureBarSize;
    int32_t pingIconYOffset = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};
