#include "Fuzz/FuzzFontFile.h"

#include "Core/File/MemoryStream.h"
#include "Core/Render/Font/FontResource.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"
#include "Support/FakeTextureSystem.h"

#include <cstring>

void FuzzFontFile(const uint8_t* data, size_t size)
{
    // An id of all bits set is refused with this assertion by design.
    // A font without the question mark reports every character it lacks, by design.
    FuzzOutputScope output({"charInfo.id != -1", "fixedGlyphs.TryGetValue(&glyph, defaultCharCode)"});
    FuzzDataRoot root;
    FakeTextureSystem textures;
    FontResource resource;
    resource.Setup("");
    static const uint8_t kNoBytes = 0;
    MemoryStream stream(size > 0 ? data : &kNoBytes, static_cast<uint32_t>(size));
    resource.LoadBinaryFont(stream);
    FUZZ_CHECK(stream.GetReadPosition() <= size);
    // Every glyph is one whole record of the file.
    FUZZ_CHECK(static_cast<size_t>(resource.GetGlyphCount()) * 20 <= size);
    FUZZ_CHECK(static_cast<size_t>(resource.pageTextures.Count()) <= size);
    for (uint32_t code = 0; code < 256; ++code)
    {
        const Glyph* glyph = resource.FindBestGlyph(code);
        if (glyph == nullptr)
            continue;
        // A glyph kept is one every layout can draw: on a page the file named.
        if (!FUZZ_CHECK(glyph->isValid) || !FUZZ_CHECK(resource.pageTextures.IsIndexValid(glyph->page)))
            break;
        // Kerning of every pair reads only the glyph's own list.
        resource.GetKerningPairWidthAdjustment(glyph, 'A');
    }
    resource.Teardown();
    FUZZ_CHECK(resource.GetGlyphCount() == 0);
    FUZZ_CHECK(resource.pageTextures.Count() == 0);
    FUZZ_CHECK(resource.fontSize == 0 && resource.scaleW == 0 && resource.scaleH == 0);
}
