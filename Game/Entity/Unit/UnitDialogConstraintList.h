// The nested constraints of an And or an Or: "constraintCount", then each under "constraint".
// Two to four are meant; fewer are reported and used, and of more only the first four are kept,
// the rest read and dropped so that the fields after them are read from their own place.
#pragma once

#include "Core/Type/FixedVector.h"
#include "Game/Entity/Unit/UnitDialogConstraint.h"
#include "Game/Entity/Unit/UnitDialogConstraintAtomic.h"

class UnitDialogConstraintList : public UnitDialogConstraintAtomic
{
public:
    static constexpr int32_t kMaxConstraintCount = 4;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void Validate() const override;

    FixedVector<UnitDialogConstraint, kMaxConstraintCount> constraints;

private:
    template <typename Io>
    void Visit(Io& io);
};
