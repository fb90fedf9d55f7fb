// Holds when the unit the line refers to lists the search trait ("searchTrait").
#pragma once

#include "Game/Entity/Unit/UnitDialogConstraintAtomic.h"
#include "Game/Entity/Unit/UnitEnums.h"

class UnitDialogConstraintHeroHasSearchTrait : public UnitDialogConstraintAtomic
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    bool IsSatisfied(const Entity* other, const Entity* speaker) const override;
    void Validate() const override;
    std::unique_ptr<UnitDialogConstraintAtomic> Clone() const override;

    UnitSearchTrait searchTrait = UnitSearchTrait::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
