// What a death summary row asks of the window that holds it: the look the rows share (null before
// the definitions load: the rows then paint nothing), the greatest attacker total of the current
// build, which the bars are measured against, and the world whose players' heroes give the
// portraits (null without a client world).
#pragma once

class PlayerAttackSummarySharedDef;
class World;

class DeathSummaryRowsOwner
{
public:
    virtual const PlayerAttackSummarySharedDef* RowsLook() const = 0;
    virtual float LargestTotal() const = 0;
    virtual const World* RowsWorld() const = 0;

protected:
    ~DeathSummaryRowsOwner() = default;
};
