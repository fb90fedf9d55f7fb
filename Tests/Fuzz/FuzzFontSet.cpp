/*
 * Writes the input's two parts as a manifest and a font set below a temporary data root, lets a
 * font system load them, and checks every font and the sharing of resources between fonts. The
 * loading goes through g_fontSystem, which points at a local system from before its set-up until
 * after its teardown. Each set is also written and reread in memory, apart from the system that
 * owns it.
 */
#include "Fuzz/FuzzFontSet.h"

#include "Core/Render/Font/Font.h"
#include "Core/Render/Font/FontResource.h"
#include "Core/Render/Font/FontSet.h"
#include "Core/Render/Font/FontSystem.h"
#include "Fuzz/FloatBits.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"
#include "Fuzz/FuzzInput.h"
#include "Fuzz/FuzzRecordArchives.h"
#include "Support/FakeTextureSystem.h"

#include <cstring>

namespace
{
// Shadow values count only when there is a shadow; the flags are already known to match, so
// testing one is enough. Offsets and distances are compared by their bits, since a NaN from the
// file would not equal itself.
bool AreFontsEqual(const Font& a, const Font& b)
{
    if (std::strcmp(a.id, b.id) != 0 || std::strcmp(a.osFileName, b.osFileName) != 0 ||
        a.typefaceHeight != b.typefaceHeight || a.hasDropShadow != b.hasDropShadow)
        return false;
    return !a.hasDropShadow || (HaveSameBits(a.dropShadow.offset.x, b.dropShadow.offset.x) &&
                                HaveSameBits(a.dropShadow.offset.y, b.dropShadow.offset.y) &&
                                HaveSameBits(a.dropShadow.minDistance, b.dropShadow.minDistance) &&
                                HaveSameBits(a.dropShadow.maxDistance, b.dropShadow.maxDistance));
}

// A set written in the binary form reads back equal to itself.
void CheckRoundTrip(FontSet& set)
{
    FontSet reread;
    // The lists are compared only when the reread itself is reported as good.
    if (CheckBinaryReread([&](Archive& archive) { set.Write(archive); },
                          [&](Archive& archive) { reread.Read(archive); }))
        CheckListsEqual(set.fonts, reread.fonts, AreFontsEqual);
}
} // namespace

void FuzzFontSet(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    FuzzInput input(data, size);
    const uint8_t options = input.TakeByte();
    FuzzDataRoot root;
    size_t manifestSize = 0;
    // The size reported back, not the length asked for, is what gets written, so a length beyond
    // the input's end is harmless.
    const uint8_t* manifestBytes = input.TakeBytes(input.TakeUInt16(), manifestSize);
    size_t setSize = 0;
    const uint8_t* setBytes = input.TakeBytes(input.Remaining(), setSize);
    // Both files must exist before the system's set-up looks for them. Returning here is simple
    // because no global has been replaced yet.
    if (!FUZZ_CHECK(!root.Write("Font/_FontManifest.fontManifest", manifestBytes, manifestSize).empty()) ||
        !FUZZ_CHECK(!root.Write("Font/Fuzz.fontSet", setBytes, setSize).empty()))
        return;

    FakeTextureSystem textures;
    FontSystem fonts;
    FontSystem* previous = g_fontSystem;
    g_fontSystem = &fonts;
    fonts.Setup();
    int32_t fontCount = 0;
    for (FontSet* set : fonts.GetFontSets())
    {
        fontCount += set->fonts.Count();
        for (Font& font : set->fonts)
        {
            // A terminator within the capacity must be proven before FindFont and strcmp read the
            // id as a string, and the resource before its name is read. The break leaves this set
            // only; the next set is still checked.
            if (!FUZZ_CHECK(std::memchr(font.id.GetBuffer(), '\0', Font::kNameCapacity) != nullptr) ||
                !FUZZ_CHECK(font.resource != nullptr))
                break;
            // The first font of the id is found, this one or an earlier one.
            const Font* found = fonts.FindFont(font.id);
            FUZZ_CHECK(found != nullptr && std::strcmp(found->id, font.id) == 0);
            FUZZ_CHECK(std::strcmp(font.resource->GetName(), font.osFileName) == 0);
            // Thresholds the shader can fade between, whatever the file held.
            FUZZ_CHECK(0.0f <= font.dropShadow.minDistance &&
                       font.dropShadow.minDistance < font.dropShadow.maxDistance &&
                       font.dropShadow.maxDistance <= 1.0f);
            // The width is discarded: the call is made only to run the measuring code on whatever
            // font was read.
            if ((options & 1) != 0)
                font.MeasureTextWidth("Fuzz", 1.0f);
        }
        CheckRoundTrip(*set);
    }
    // One resource per distinct file name, each counted by its fonts.
    int32_t references = 0;
    for (FontResource* resource : fonts.GetResources())
        references += resource->refCount;
    // Three fonts naming two distinct files need two resources, with counts of 2 and 1 that add up
    // to 3.
    FUZZ_CHECK(references == fontCount);
    // The sum cannot reveal a resource nobody refers to: one font and two resources counted 1 and
    // 0 pass above and fail here.
    FUZZ_CHECK(fonts.GetResources().Count() <= fontCount);
    fonts.Teardown();
    FUZZ_CHECK(fonts.GetResources().Count() == 0);
    g_fontSystem = previous;
}
