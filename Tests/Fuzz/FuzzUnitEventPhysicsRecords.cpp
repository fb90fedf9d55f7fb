/*
 * Two option bytes choose the archive form and the record type, and the remaining input goes to
 * CheckRecordRoundTrip with a test of the record's values. Check joins the two: the record type it
 * is given selects the IsWellFormed overload, so a further record type needs an overload of its
 * own.
 */
#include "Fuzz/FuzzUnitEventPhysicsRecords.h"

#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzInput.h"
#include "Fuzz/FuzzRecordArchives.h"
#include "Game/Entity/Unit/UnitEventPhysicsParams.h"
#include "Game/Entity/Unit/UnitEventPhysicsState.h"

#include <string>
#include <vector>

namespace
{
template <typename Enum>
bool IsListed(Enum value, int32_t count)
{
    // With a count of 3, the values -1 to 2 pass and 3 fails.
    return static_cast<int32_t>(value) >= -1 && static_cast<int32_t>(value) < count;
}

// The checks are chained, so the first that fails ends the test.
bool IsWellFormed(const UnitEventPhysicsParams& params)
{
    return FUZZ_CHECK(IsListed(params.eventType, kUnitEventPhysicsEventTypeCount)) &&
           FUZZ_CHECK(IsListed(params.collisionType, kUnitEventPhysicsCollisionTypeCount)) &&
           FUZZ_CHECK(IsListed(params.collideWithType, kUnitEventPhysicsCollideWithTypeCount)) &&
           FUZZ_CHECK(IsListed(params.mimicType, kUnitEventPhysicsMimicTypeCount)) &&
           FUZZ_CHECK(IsListed(params.facingType, kUnitEventPhysicsFacingTypeCount)) &&
           FUZZ_CHECK(IsListed(params.otherEventPhysicsDisjoinType, kUnitEventPhysicsDisjoinTypeCount)) &&
           FUZZ_CHECK(params.animationStateOverride >= -1 &&
                      params.animationStateOverride <= UnitEventPhysicsParams::kMaxAnimationStateOverride) &&
           FUZZ_CHECK(params.physicsSourceUnit == nullptr && params.parent == nullptr &&
                      params.targetEntity == nullptr);
}

// Sets no limits on the state's values; the overload lets Check compile for this record too.
bool IsWellFormed(const UnitEventPhysicsState&)
{
    return true;
}

template <typename Record>
void Check(bool isText, const std::vector<uint8_t>& bytes)
{
    CheckRecordRoundTrip<Record>(isText, bytes, [](const Record& record) { return IsWellFormed(record); });
}
} // namespace

void FuzzUnitEventPhysicsRecords(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    FuzzInput input(data, size);
    // Only the lowest bit counts, so 3 chooses text just as 1 does.
    const bool isText = (input.TakeByte() & 1) != 0;
    const bool isState = (input.TakeByte() & 1) != 0;
    // Must follow both option bytes, or they would be read as part of the record.
    const std::vector<uint8_t> bytes = TakeRecordBytes(input);
    if (isState)
        Check<UnitEventPhysicsState>(isText, bytes);
    else
        Check<UnitEventPhysicsParams>(isText, bytes);
}
