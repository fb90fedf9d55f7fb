#include "Game/Entity/Unit/UnitModifierState.h"

#include "Core/Archive/ArchiveFieldSteps.h"
#include "Core/Archive/CountedElements.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"

#include <cstdint>
#include <cstring>

DEFINE_READ_WRITE_THROUGH_VISIT(UnitModifierState)

template <typename Io>
void UnitModifierState::Visit(Io& io)
{
    VisitOccupiedSlots(
        io, "nonZeroModifierCount", ElementCountOptions{}, values.Count(),
        [&](int32_t slot) { return values[slot] != 0.0f; }, AcceptAnyCount,
        [&](int32_t slot) {
            // A read learns the slot from the entry's modifier.
            UnitFloatModifierType type = static_cast<UnitFloatModifierType>(slot);
            io.Enum("modifier", type);
            const int32_t i = static_cast<int32_t>(type);
            // The name came from outside: one of no modifier (unknown, empty or "Invalid") is
            // refused at its line, and the entry's value read past.
            if (io.IsReading() && !values.IsIndexValid(i))
                io.archive.ReportRefusedValueFormat("modifier names no unit modifier: the entry is skipped");
            float value = slot >= 0 ? values[slot] : 0.0f;
            io.Float("value", value);
            if (io.IsReading() && values.IsIndexValid(i))
                values[i] = value;
        });
    io.Bool("hasMovementModifierFromBuffs", hasMovementModifierFromBuffs);
}

void UnitModifierState::GetChecksum(int32_t& checksum) const
{
    // The container rule's term for value i is i + (i + 1) x F(value); a value of all zero bits has
    // F = 0xFFFFFFFF, so its term is -1, which is also -1 + (i + 1) x (F + 1) for any value. Most of
    // a unit's values are zero: they are summed as -1 each, and only the others are folded.
    // The values are tested two at a time, so that a pair of zeros costs one test.
    const auto addValue = [this](uint32_t& sum, int32_t i) {
        uint32_t bits = 0;
        std::memcpy(&bits, &values[i], sizeof(bits));
        if (bits != 0)
            sum += static_cast<uint32_t>(i + 1) * (ComputeFletcher32(static_cast<int32_t>(bits)) + 1u);
    };
    const int32_t count = values.Count();
    uint32_t sum = 0u - static_cast<uint32_t>(count);
    int32_t i = 0;
    for (; i + 1 < count; i += 2)
    {
        uint64_t pair = 0;
        std::memcpy(&pair, &values[i], sizeof(pair));
        if (pair == 0)
            continue;
        addValue(sum, i);
        addValue(sum, i + 1);
    }
    if (i < count)
        addValue(sum, i);
    sum += hasMovementModifierFromBuffs ? 1u : 0u;
    checksum = static_cast<int32_t>(sum);
}

bool UnitModifierState::operator==(const UnitModifierState& rhs) const
{
    if (hasMovementModifierFromBuffs != rhs.hasMovementModifierFromBuffs)
        return false;
    for (int32_t i = 0; i < values.Count(); ++i)
    {
        if (values[i] != rhs.values[i])
            return false;
    }
    return true;
}
