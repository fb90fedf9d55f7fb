// HasBuff and DoesNotHaveBuff: whether the candidate carries a live buff of a definition, pending
// buffs counting when asked; a refusal names the buff.
#pragma once

#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Target/TargetConstraintAtomic.h"

class BuffConstraintAtomic : public TargetConstraintAtomic
{
public:
    explicit BuffConstraintAtomic(bool requiresBuff)
        : requiresBuff(requiresBuff)
    {
    }

    // "buff", "includePendingBuffs".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    TargetConstraintResult IsSatisfied(const WorldActionParams& params, Entity* primaryEntity,
                                       Entity* targetter) const override;
    // Resolves "buff" against def.
    void Validate(const EntityDef& def) const override;

    EntityDefId buff;
    bool includePendingBuffs = false;

private:
    // HasBuff when set, DoesNotHaveBuff when clear.
    bool requiresBuff;

    template <typename Io>
    void Visit(Io& io);
};
