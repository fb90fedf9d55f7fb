// The quest labels of one side's towers in one lane, in the order in which each becomes the
// tower that side must not lose.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"
#include "Core/Type/FixedVector.h"

#include <cstdint>

class OrderedTowerLabels : public Archivable
{
public:
    static constexpr int32_t kMaxLabelCount = 3;
    static constexpr int32_t kLabelCapacity = 256;
    using Label = FixedString<kLabelCapacity>;

    // "towerLabelCount", then each "towerLabel"; a count above three is refused and the labels
    // stay as they were.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    FixedVector<Label, kMaxLabelCount> towerLabels;

private:
    template <typename Io>
    void Visit(Io& io);
};
