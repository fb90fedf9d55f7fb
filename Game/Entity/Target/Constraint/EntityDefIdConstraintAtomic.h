// HasEntityDefId: whether the candidate is made from a definition. On failure the text names the
// candidate's definition.
#pragma once

#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Target/TargetConstraintAtomic.h"

class EntityDefIdConstraintAtomic : public TargetConstraintAtomic
{
public:
    // "unitDefId".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    TargetConstraintResult IsSatisfied(const WorldActionParams& params, Entity* primaryEntity,
                                       Entity* targetter) const override;
    // Resolves "unitDefId" against def.
    void Validate(const EntityDef& def) const override;

    EntityDefId unitDefId;

private:
    template <typename Io>
    void Visit(Io& io);
};
