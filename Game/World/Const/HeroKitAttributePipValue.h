// One step of a hero kit's attribute bar: attribute points up to maxPoints show pipValue pips.
#pragma once

#include "Core/Archive/Archive.h"

#include <cstdint>

class HeroKitAttributePipValue : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    int32_t maxPoints = 0;
    int32_t pipValue = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};
