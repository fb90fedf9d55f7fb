/*
 * Loads font sets into heap objects this system owns and gives each of their fonts a counted
 * resource, one per distinct file name. Setup reads a set, then acquires its resources; Teardown
 * runs the reverse, and the destructor expects it to have happened. Lookups scan the sets in order
 * and return pointers into them, so a found font is good only until the next Teardown, which the
 * raised generation signals.
 */
#include "Core/Render/Font/FontSystem.h"

#include "Core/Data/DataManifest.h"
#include "Core/Data/DataSystem.h"
#include "Core/Render/Font/Font.h"
#include "Core/Render/Font/FontResource.h"
#include "Core/Render/Font/FontSet.h"
#include "Core/String/StringLib.h"
#include "Core/String/Utf.h"
#include "Core/Utility/Output.h"

FontSystem* g_fontSystem = nullptr;

namespace
{
constexpr const char* kFontSetFolder = "Font";
constexpr const char* kFontSetExtension = ".fontSet";
constexpr const char* kFontNotFound = "Failed to find FontId: %s\n\nError Context:\n%s";
} // namespace

FontSystem::~FontSystem()
{
    ASSERT(fontSets.Count() == 0);
    ASSERT(resources.Count() == 0);
}

void FontSystem::Setup()
{
    OUTPUT_PRINT("Setup:FontSystem");
    ASSERT(!isSetup);
    ASSERT(fontSets.Count() == 0);
    if (ASSERT(g_dataSystem != nullptr))
    {
        DataManifest manifest;
        manifest.Load(kFontSetFolder, ".fontManifest", "_FontManifest", "FontSystem::Setup");
        for (const DataManifest::Item& item : manifest.GetItems())
        {
            FontSet* set = new FontSet();
            set->address = g_dataSystem->GetAddress(kFontSetFolder, kFontSetExtension, item, "FontSystem::Setup", true);
            if (set->address.IsValid())
                ReadFontSet(*set);
            // A set without a valid address or a readable archive stays in the list with no fonts,
            // and then nothing is acquired here.
            AcquireResources(*set);
            fontSets.PushBack(set);
        }
    }
    // Raised even when there was no data system, so a result cached before this call no longer
    // matches.
    generation += 1;
    isSetup = true;
}

void FontSystem::ReadFontSet(FontSet& set)
{
    Stream* stream = g_dataSystem->OpenStreamToReadInternal(set.address);
    Archive* archive = g_dataSystem->OpenArchiveToRead(stream, false, 0, true);
    if (archive == nullptr)
        return;
    set.Read(*archive);
    g_dataSystem->CloseArchive(archive);
}

void FontSystem::AcquireResources(FontSet& set)
{
    for (Font& font : set.fonts)
    {
        ASSERT_AS(font.resource == nullptr, "resource == NULL");
        font.resource = AcquireResource(font.osFileName);
    }
}

void FontSystem::ReleaseResources(FontSet& set)
{
    for (Font& font : set.fonts)
        ReleaseResource(font);
}

void FontSystem::Teardown()
{
    for (FontSet* set : fontSets)
    {
        // Must come before the delete, since the references are held in the set's own fonts.
        ReleaseResources(*set);
        delete set;
    }
    fontSets.Clear();
    generation += 1;
    isSetup = false;
    ASSERT(resources.Count() == 0);
}

Font* FontSystem::FindFont(const char* name) const
{
    for (FontSet* set : fontSets)
    {
        for (Font& font : set->fonts)
        {
            if (AreStringsEqual(font.id, name))
                return &font;
        }
    }
    return nullptr;
}

Font* FontSystem::FindFontOrDebug(const char* name, const char* errorContext) const
{
    Font* font = FindFont(name);
    // Before Setup a missing font gives null without a report; afterwards a null answer means that
    // "Debug" is missing too.
    if (font != nullptr || !isSetup)
        return font;
    REPORT_ERROR(kFontNotFound, name, errorContext);
    return FindFont(kDebugFontName);
}

Font* FontSystem::DebugFont() const
{
    Font* font = FindFont(kDebugFontName);
    if (font == nullptr && isSetup)
        REPORT_ERROR(kFontNotFound, kDebugFontName, "FontSystem::DebugFont");
    return font;
}

FontResource* FontSystem::AcquireResource(const char* osFileName)
{
    FontResource* found = nullptr;
    for (FontResource* resource : resources)
    {
        if (AreStringsEqual(resource->GetName(), osFileName))
        {
            found = resource;
            break;
        }
    }
    if (found == nullptr)
    {
        found = new FontResource();
        found->Setup(osFileName);
        resources.PushBack(found);
    }
    found->refCount += 1;
    return found;
}

void FontSystem::ReleaseResource(Font& font)
{
    FontResource* resource = font.resource;
    if (resource == nullptr)
        return;
    // Clearing the pointer first makes a second release of the same font do nothing, so its
    // reference is dropped once.
    font.resource = nullptr;
    resource->refCount -= 1;
    // With two fonts naming one file, the first release takes the count from 2 to 1 and stops
    // here; the second reaches 0 and goes on.
    if (!ASSERT(resource->refCount >= 0) || resource->refCount > 0)
        return;
    for (int32_t i = 0; i < resources.Count(); ++i)
    {
        if (resources[i] == resource)
        {
            resources.RemoveAt(i);
            break;
        }
    }
    resource->Teardown();
    delete resource;
}

int32_t FontSystem::ConvertToWideText(const char* text)
{
    if (ConvertUtf8ToUtf16(wideText, kWideTextCapacity, text != nullptr ? text : "") > 0)
        return GetWideStringLength(wideText);
    // Reported by the conversion; a text too long for the buffer is kept cut to it, whole characters only.
    int32_t count = 0;
    const auto* position = reinterpret_cast<const unsigned char*>(text != nullptr ? text : "");
    while (*position != '\0')
    {
        char16_t units[2] = {};
        const int unitCount = Utf::EncodeUtf16(Utf::DecodeUtf8(position), units);
        // One unit is kept back for the terminator: at count 2046 a single unit still fits (2047),
        // while a surrogate pair would make 2048 and ends the text before it.
        if (count + unitCount > kWideTextCapacity - 1)
            break;
        for (int u = 0; u < unitCount; ++u)
            wideText[count++] = units[u];
    }
    wideText[count] = u'\0';
    return count;
}
