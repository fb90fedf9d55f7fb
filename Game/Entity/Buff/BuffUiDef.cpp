/*
 * Archives, checks and compares how a buff appears in the interface: its window entry, its
 * duration bar and its info card values. Each choice is archived before the fields that depend on
 * it, and fields the choice makes meaningless are left out. Validate then reports choices that
 * need a buff float value but have a negative index, and equality compares the archived form.
 */
#include "Game/Entity/Buff/BuffUiDef.h"

#include "Core/Archive/ArchivableImage.h"
#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/EntityDef.h"

namespace
{
// The number types that read a buff float value and therefore need numberBuffFloatValueIndex in
// the archive.
bool ShowsFloatValueNumber(BuffNumberType type)
{
    return type == BuffNumberType::BuffFloatValue || type == BuffNumberType::BuffFloatValueIfGreaterThanZero ||
           type == BuffNumberType::BuffFloatValueIfGreaterThanOne;
}
} // namespace

DEFINE_READ_WRITE_THROUGH_VISIT(BuffUiDef)

template <typename Io>
void BuffUiDef::Visit(Io& io)
{
    // Must precede the tests below: on reading, they decide from the value just read which keys to
    // expect next.
    io.Enum("buffWindowVisibility", buffWindowVisibility);
    if (buffWindowVisibility == BuffWindowVisibility::BuffFloatValueGreaterThanZero)
        io.Int("visibilityBuffFloatValueIndex", visibilityBuffFloatValueIndex);
    if (IsWindowVisible())
    {
        io.Field("buffWindowIcon", buffWindowIcon);
        io.Field("name", name);
        io.Field("description", description);
        io.Enum("sourceActorForUI", sourceActorForUI);
        io.Bool("shouldDuplicatesStackInBuffWindow", shouldDuplicatesStackInBuffWindow);
        io.Enum("buffNumberType", buffNumberType);
        const int32_t numberType = static_cast<int32_t>(buffNumberType);
        // Reports a number type outside 0 to count - 1, such as one the data failed to name; the
        // visit goes on regardless.
        ASSERT_AS(numberType >= 0 && numberType < kBuffNumberTypeCount, "false");
        if (ShowsFloatValueNumber(buffNumberType))
            io.Int("numberBuffFloatValueIndex", numberBuffFloatValueIndex);
    }
    // The bar is independent of the window: a buff with no window entry can still archive bar
    // settings.
    io.Enum("durationBarVisibility", durationBarVisibility);
    if (durationBarVisibility == DurationBarVisibility::BuffFloatValueGreaterThanZero)
        io.Int("durationBarVisibilityBuffFloatValueIndex", durationBarVisibilityBuffFloatValueIndex);
    if (IsDurationBarShown())
    {
        io.Enum("durationBarAlgorithm", durationBarAlgorithm);
        // Only this algorithm uses a float value index and a time offset, so other bars store
        // neither.
        if (durationBarAlgorithm == DurationBarAlgorithm::WorldTimeBuffFloatValueComparison)
        {
            io.Int("durationBarAlgorithmBuffFloatValueIndex", durationBarAlgorithmBuffFloatValueIndex);
            io.Enum("durationWorldTimeOffsetValue", durationWorldTimeOffsetValue);
        }
    }
    // Outside both conditions, so the info card values are archived even when neither window nor
    // bar is shown.
    io.List("infoCardValueCount", "infoCardValue", infoCardValues, false);
}

void BuffUiDef::Validate(const EntityDef& def) const
{
    // Names the definition in each message so that the faulty data can be found. Problems are only
    // reported: nothing is corrected, and one error does not keep the later checks from running.
    const char* name = def.entityDefId.GetName();
    // Index 0 is the first one accepted; a negative index is an error only when the visibility
    // depends on the value.
    if (buffWindowVisibility == BuffWindowVisibility::BuffFloatValueGreaterThanZero &&
        visibilityBuffFloatValueIndex < 0)
        REPORT_ERROR("%s has BuffWindowVisibility::BuffFloatValueGreaterThanZero with invalid index", name);
    if (buffNumberType == BuffNumberType::BuffFloatValue && numberBuffFloatValueIndex < 0)
        REPORT_ERROR("%s has BuffNumberType::BuffFloatValue with invalid index", name);
    if (durationBarVisibility == DurationBarVisibility::BuffFloatValueGreaterThanZero &&
        durationBarVisibilityBuffFloatValueIndex < 0)
        REPORT_ERROR("%s has DurationBarVisibility::BuffFloatValueGreaterThanZero with invalid index", name);
    if (durationBarAlgorithm == DurationBarAlgorithm::WorldTimeBuffFloatValueComparison &&
        durationBarAlgorithmBuffFloatValueIndex < 0)
        REPORT_ERROR("%s has DurationBarAlgorithm::WorldTimeBuffFloatValueComparison with invalid index", name);
}

bool BuffUiDef::operator==(const BuffUiDef& rhs) const
{
    // Settings that the current choices leave out of the archive do not affect equality: two defs
    // with the same hidden window but different icons compare equal.
    return HaveSameArchivedForm(const_cast<BuffUiDef&>(*this), const_cast<BuffUiDef&>(rhs));
}
