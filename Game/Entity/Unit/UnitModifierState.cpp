#include "Game/Entity/Unit/UnitModifierState.h"

#include "Core/Archive/CountedElements.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"

#include <cstdint>
#include <cstring>

void UnitModifierState::Read(Archive& archive)
{
    ReadCountedElements(
        archive, "nonZeroModifierCount", ElementCountOptions{}, [](int32_t) { return true; },
        [&]() {
            UnitFloatModifierType type = UnitFloatModifierType::Invalid;
            ReadEnum(archive, "modifier", type);
            float value = 0.0f;
            archive.ReadFloat("value", value);
            const int32_t i = static_cast<int32_t>(type);
            if (ASSERT_AS(values.IsIndexValid(i), "IsIndexValid(i)"))
                values[i] = value;
        });
    archive.ReadBool("hasMovementModifierFromBuffs", hasMovementModifierFromBuffs);
}

void UnitModifierState::Write(Archive& archive)
{
    int32_t nonZeroCount = 0;
    for (int32_t i = 0; i < values.Count(); ++i)
        nonZeroCount += values[i] != 0.0f ? 1 : 0;
    int32_t next = 0;
    WriteCountedElements(archive, "nonZeroModifierCount", nonZeroCount, ElementCountOptions{}, [&](int32_t) {
        while (values[next] == 0.0f)
            ++next;
        WriteEnum(archive, "modifier", static_cast<UnitFloatModifierType>(next));
        archive.WriteFloat("value", values[next]);
        ++next;
    });
    archive.WriteBool("hasMovementModifierFromBuffs", hasMovementModifierFromBuffs);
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
