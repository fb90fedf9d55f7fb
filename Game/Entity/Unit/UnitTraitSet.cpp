/*
 * Holds one flag per trait and gives the set a fresh stamp whenever a read or Set touches it, so
 * that answers derived from the flags can be recognised as stale. Reading clears the flags and
 * then sets one for each name in the list; writing lists the flags that are set. Validate is a
 * separate step that reports bad combinations and changes nothing.
 */
#include "Game/Entity/Unit/UnitTraitSet.h"

#include "Core/Archive/ArchiveFieldSteps.h"
#include "Core/Archive/CountedElements.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Unit/UnitTraitType.h"

#include <atomic>
#include <cstdint>

namespace
{
bool IsTraitValue(UnitTrait trait)
{
    const int32_t index = static_cast<int32_t>(trait);
    return index >= 0 && index < kUnitTraitCount;
}

// Definitions may be read on a loading thread while a world runs.
std::atomic<uint32_t> g_lastTraitSetStamp{0};
}

void UnitTraitSet::TakeNewStamp()
{
    // fetch_add returns the value before the addition, so the first stamp is 1 and 0 stays with
    // sets that never changed. Relaxed order is enough, as the stamp only has to be unique and
    // guards no other data.
    stamp = g_lastTraitSetStamp.fetch_add(1, std::memory_order_relaxed) + 1;
}

DEFINE_READ_WRITE_THROUGH_VISIT(UnitTraitSet)

template <typename Io>
void UnitTraitSet::Visit(Io& io)
{
    // The list names only set traits, so flags left from before would otherwise survive the read.
    if (io.IsReading())
    {
        TakeNewStamp();
        for (int32_t i = 0; i < kUnitTraitCount; ++i)
            flags[i] = false;
    }
    VisitOccupiedSlots(
        io, "traitCount", ElementCountOptions{}, kUnitTraitCount, [&](int32_t slot) { return flags[slot]; },
        AcceptAnyCount,
        [&](int32_t slot) {
            UnitTrait trait = static_cast<UnitTrait>(slot);
            io.Enum("trait", trait);
            // The enumeration reader has reported an unknown name.
            if (!io.IsReading() || trait == UnitTrait::Invalid)
                return;
            const int32_t index = static_cast<int32_t>(trait);
            if (flags[index])
            {
                char location[kArchiveLocationCapacity];
                REPORT_ERROR("Duplicate trait found: %s (%s)", ToString(trait), io.archive.GetLocation(location));
            }
            flags[index] = true;
        });
}

void UnitTraitSet::Validate(const char* errorContext) const
{
    for (int32_t i = 0; i < kUnitTraitCount; ++i)
    {
        const UnitTrait trait = static_cast<UnitTrait>(i);
        if (flags[i] && GetType(trait) != UnitTraitType::Static)
            REPORT_ERROR("Cannot use dynamic or meta trait '%s' as a static trait. Error Context: %s", ToString(trait),
                         errorContext);
    }
    // CanEverBeCollidedWith is the only thing that makes the meta trait CanBeCollidedWith hold, so
    // without it these two would restrict collisions the unit cannot have.
    const bool collidesOnlyWithSkillShots =
        flags[static_cast<int32_t>(UnitTrait::CanOnlyCollideWithSkillShotsStatic)] ||
        flags[static_cast<int32_t>(UnitTrait::CanOnlyCollideWithSkillShotsAndTerrainStatic)];
    if (collidesOnlyWithSkillShots && !flags[static_cast<int32_t>(UnitTrait::CanEverBeCollidedWith)])
        REPORT_ERROR("CanOnlyCollideWithSkillShotsStatic/CanOnlyCollideWithSkillShotsAndTerrainStatic trait must be "
                     "paired with CanEverBeCollidedWith. Error Context: %s",
                     errorContext);
}

void UnitTraitSet::Set(UnitTrait trait, bool value)
{
    if (ASSERT_AS(IsTraitValue(trait), "false"))
    {
        flags[static_cast<int32_t>(trait)] = value;
        // Taken even when the value was already the same; that costs a recalculation but never
        // leaves a stale answer.
        TakeNewStamp();
    }
}

int32_t UnitTraitSet::Count() const
{
    int32_t count = 0;
    for (int32_t i = 0; i < kUnitTraitCount; ++i)
        count += flags[i] ? 1 : 0;
    return count;
}

// Stamps are not compared: two sets filled separately can be equal and still carry different
// stamps.
bool UnitTraitSet::operator==(const UnitTraitSet& rhs) const
{
    for (int32_t i = 0; i < kUnitTraitCount; ++i)
    {
        if (flags[i] != rhs.flags[i])
            return false;
    }
    return true;
}
