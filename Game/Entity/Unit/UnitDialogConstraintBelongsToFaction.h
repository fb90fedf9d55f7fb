// Holds when the unit the line refers to belongs to the faction ("faction").
#pragma once

#include "Game/Entity/Unit/UnitDialogConstraintAtomic.h"
#include "Game/Entity/Unit/UnitEnums.h"

class UnitDialogConstraintBelongsToFaction : public UnitDialogConstraintAtomic
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    bool IsSatisfied(const Entity* other, const Entity* speaker) const override;
    void Validate() const override;
    std::unique_ptr<UnitDialogConstraintAtomic> Clone() const override;

    UnitFactionType faction = UnitFactionType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
