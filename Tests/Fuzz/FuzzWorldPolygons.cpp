/*
 * Reads one polygon record from arbitrary bytes, checks its names and materials, and then checks
 * that its text form is stable. The second read uses the text archive even when the input was
 * binary, so that path also covers conversion between the two.
 */
#include "Fuzz/FuzzWorldPolygons.h"

#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzInput.h"
#include "Fuzz/FuzzRecordArchives.h"
#include "Game/World/WorldPolygons.h"

#include <cstring>
#include <string>
#include <vector>

namespace
{
bool IsWellFormed(const WorldPolygons& polygons)
{
    for (int32_t type = 0; type < kWorldPolygonTypeCount; ++type)
    {
        for (const WorldPolygonInstance& instance : polygons.Instances(static_cast<WorldPolygonType>(type)))
        {
            // Compared as a plain number, so a value outside the enumeration is caught; -1 is
            // allowed besides the known materials.
            const int32_t material = static_cast<int32_t>(instance.groundMaterialType);
            if (!FUZZ_CHECK(std::memchr(instance.scriptName.GetBuffer(), '\0',
                                        WorldPolygonInstance::kScriptNameCapacity) != nullptr) ||
                !FUZZ_CHECK(material >= -1 && material < kWorldGroundMaterialTypeCount))
                return false;
        }
    }
    return true;
}
} // namespace

void FuzzWorldPolygons(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    FuzzInput input(data, size);
    const bool isText = (input.TakeByte() & 1) != 0;
    const std::vector<uint8_t> bytes = TakeRecordBytes(input);
    WorldPolygons polygons;
    ReadRecord(isText, bytes.data(), bytes.size(), polygons);
    // A malformed record is not written out, since its script names may lack a terminator.
    if (!IsWellFormed(polygons))
        return;
    // What was read is a record of its own: its text reads back to the same text.
    const std::string text = WriteRecordText(polygons);
    WorldPolygons reread;
    ReadRecord(true, reinterpret_cast<const uint8_t*>(text.data()), text.size(), reread);
    // Compares the two written texts and not the input, which may hold the same record in another
    // form.
    FUZZ_CHECK(WriteRecordText(reread) == text);
}
