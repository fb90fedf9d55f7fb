// One level step of an effect alias: the effect shown from minLevel on (up to the next step's).
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Effect/EffectId.h"

#include <cstdint>

class UnitEffectLevel : public Archivable
{
public:
    // "effectId", "minLevel".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    EffectId effectId;
    int32_t minLevel = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};
