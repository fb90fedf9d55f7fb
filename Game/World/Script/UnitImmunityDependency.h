// Units of one script label stay immune while their prerequisites stand: while a unit of any
// all-dead label lives, or until a unit of an any-dead label has died.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"
#include "Core/Type/FixedVector.h"

#include <cstdint>

class UnitImmunityDependency : public Archivable
{
public:
    static constexpr int32_t kLabelCapacity = 256;
    static constexpr int32_t kMaxPrerequisiteLabelCount = 3;
    using Label = FixedString<kLabelCapacity>;
    using Labels = FixedVector<Label, kMaxPrerequisiteLabelCount>;

    // "dependentUnitLabel", then each list as its count ("allDeadPrerequisiteUnitLabelCount",
    // "anyDeadPrerequisiteUnitLabelCount") and its labels, all under "unitLabel".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    Label dependentUnitLabel;
    Labels allDeadPrerequisiteUnitLabels;
    Labels anyDeadPrerequisiteUnitLabels;

private:
    template <typename Io>
    void Visit(Io& io);
};
