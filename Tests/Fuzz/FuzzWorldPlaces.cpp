/*
 * Checks three kinds of placed records with one template. The second input byte picks the record
 * type, and overload resolution then picks the matching IsWellFormed, which CheckRecordRoundTrip
 * receives as its validity test. Supporting another record means adding an overload, a case and a
 * larger modulus together.
 */
#include "Fuzz/FuzzWorldPlaces.h"

#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzInput.h"
#include "Fuzz/FuzzRecordArchives.h"
#include "Game/World/WorldMetaEntities.h"
#include "Game/World/WorldPointGroups.h"
#include "Game/World/WorldPoints.h"

#include <cstring>
#include <string>
#include <vector>

namespace
{
// N is deduced from the argument, so each field is searched over its own capacity. With N = 4,
// three letters and a terminator pass, but four letters without one fail.
template <int N>
bool IsTerminated(const FixedString<N>& text)
{
    return std::memchr(text.GetBuffer(), '\0', static_cast<size_t>(N)) != nullptr;
}

bool IsWellFormed(const WorldPoints& points)
{
    for (int32_t i = 0; i < points.Count(); ++i)
    {
        if (!FUZZ_CHECK(IsTerminated(points.GetPoint(i)->name)))
            return false;
    }
    return true;
}

bool IsWellFormed(const WorldPointGroups& groups)
{
    for (int32_t i = 0; i < groups.Count(); ++i)
    {
        const WorldPointGroup& group = *groups.GetGroup(i);
        // Both checks come before the code that depends on them: the count bounds the index into
        // pointNames below, and the name is used for the lookup.
        if (!FUZZ_CHECK(IsTerminated(group.name)) ||
            !FUZZ_CHECK(group.GetPointNameCount() <= WorldPointGroup::kMaxPointNameCount))
            return false;
        for (int32_t k = 0; k < group.GetPointNameCount(); ++k)
        {
            if (!FUZZ_CHECK(IsTerminated(group.pointNames[k])))
                return false;
        }
        // Found by its own name, at its own place or at an earlier one of the same name.
        const int32_t found = groups.FindGroupIndex(group.name);
        // With equal names at places 0 and 2, the lookup for place 2 may give 0; -1 or a later
        // place fails.
        if (!FUZZ_CHECK(found >= 0 && found <= i))
            return false;
    }
    return true;
}

bool IsWellFormed(const WorldMetaEntities& entities)
{
    for (const WorldMetaEntity& entity : entities.metaEntities)
    {
        if (!FUZZ_CHECK(IsTerminated(entity.anchorPointName)) || !FUZZ_CHECK(IsTerminated(entity.pointGroupName)))
            return false;
        for (const WorldMetaEntity::Text& id : entity.whiteListedGameModeId)
        {
            if (!FUZZ_CHECK(IsTerminated(id)))
                return false;
        }
    }
    return true;
}

template <typename Record>
void WorldPlacesCheck(bool isText, const std::vector<uint8_t>& bytes)
{
    // The lambda is needed because an overloaded function name cannot be deduced as a template
    // argument.
    CheckRecordRoundTrip<Record>(isText, bytes, [](const Record& record) { return IsWellFormed(record); });
}
} // namespace

void FuzzWorldPlaces(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    FuzzInput input(data, size);
    const bool isText = (input.TakeByte() & 1) != 0;
    const int32_t kind = input.TakeByte() % 3;
    // Takes the rest of the input, so the two choice bytes must be read first.
    const std::vector<uint8_t> bytes = TakeRecordBytes(input);
    switch (kind)
    {
    case 0:
        WorldPlacesCheck<WorldPoints>(isText, bytes);
        break;
    case 1:
        WorldPlacesCheck<WorldPointGroups>(isText, bytes);
        break;
    default:
        WorldPlacesCheck<WorldMetaEntities>(isText, bytes);
        break;
    }
}
