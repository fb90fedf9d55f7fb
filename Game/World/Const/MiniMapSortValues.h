// The drawing order of one kind of unit icon on the mini map, by the unit's relation to the local
// player: higher values are drawn over lower ones.
#pragma once

#include "Core/Archive/Archive.h"

#include <cstdint>

class MiniMapSortValues : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // By relation: 0 ActivePlayer, 1 Friendly, 2 Enemy, 3 Neutral; -1 (no relation) gives 0, any
    // other relation is reported and gives 0.
    int32_t GetValue(int32_t relation) const;

    int32_t ActivePlayer = 0;
    int32_t Friendly = 0;
    int32_t Enemy = 0;
    int32_t Neutral = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};
