// Holds when the unit the line refers to is of the definition ("unitDefId").
#pragma once

#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Unit/UnitDialogConstraintAtomic.h"

class UnitDialogConstraintIsSpecificUnit : public UnitDialogConstraintAtomic
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    bool IsSatisfied(const Entity* other, const Entity* speaker) const override;
    void Validate() const override;
    std::unique_ptr<UnitDialogConstraintAtomic> Clone() const override;

    EntityDefId unitDefId;

private:
    template <typename Io>
    void Visit(Io& io);
};
