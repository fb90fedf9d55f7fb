// Changes the charges of abilities by a list of arithmetic steps; no clamping.
#pragma once

#include "Game/World/Action/WorldActionAbilities.h"
#include "Game/World/Action/WorldActionAtomic.h"
#include "Game/World/Action/WorldActionMathOperationList.h"

class ChangeAbilityChargesAtomic : public WorldActionAtomic
{
public:
    // "ability", then "operatorCount" and the "operator" records.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Execute(const WorldActionParams& params) override;
    // A proxy's state is its definition's: the proxy ability types are refused.
    void Validate(const EntityDef& def) const override;

    WorldActionAbilities ability;
    WorldActionMathOperationList operations;

private:
    template <typename Io>
    void Visit(Io& io);
};
