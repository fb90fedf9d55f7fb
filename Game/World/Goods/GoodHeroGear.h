// The "heroGear" section of a gear good: its point cost, the one hero it may be restricted to,
// and what the hero must have to use it.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/FixedVector.h"
#include "Game/World/Goods/GoodText.h"
#include "Game/World/Goods/HeroGearConstraint.h"

#include <cstdint>

class GoodHeroGear : public Archivable
{
public:
    static constexpr int32_t kMaxConstraintCount = 1;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    int32_t pointCost = 0;
    // Empty: every hero may wear it.
    GoodText exclusiveHeroName;
    FixedVector<HeroGearConstraint, kMaxConstraintCount> constraint;

private:
    template <typename Io>
    void Visit(Io& io);
};
