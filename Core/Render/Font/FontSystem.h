// The fonts of the user interface: the font sets listed by "_FontManifest.fontManifest" in
// "Font", and one shared, counted resource per font file they name. Reached through
// g_fontSystem; every set-up and teardown raises the generation that FontId caches compare with.
// Measuring and drawing convert their text into one shared buffer, so they do not nest.
#pragma once

#include "Core/Type/DynamicVector.h"

#include <cstdint>

class Font;
class FontResource;
class FontSet;

class FontSystem
{
public:
    // UTF-16 code units of the shared text buffer, its terminator included.
    static constexpr int32_t kWideTextCapacity = 2048;
    static constexpr const char* kDebugFontName = "Debug";

    FontSystem() = default;
    // Torn down by now (reported otherwise).
    ~FontSystem();
    FontSystem(const FontSystem&) = delete;
    FontSystem& operator=(const FontSystem&) = delete;

    // Reads the manifest and every set it lists, and acquires the resource of each font.
    void Setup();
    // Releases every font's resource and deletes the sets.
    void Teardown();

    // The first font of the id across the sets in manifest order, or null.
    Font* FindFont(const char* name) const;
    // FindFont, else (reported, when set up) the font "Debug".
    Font* FindFontOrDebug(const char* name, const char* errorContext) const;
    // The font "Debug"; null, reported when set up, without one.
    Font* DebugFont() const;

    // The resource of the font file, loaded on its first acquisition, with one more reference.
    FontResource* AcquireResource(const char* osFileName);
    // Drops the font's reference; the last one tears the resource down.
    void ReleaseResource(Font& font);

    // Converts the UTF-8 text into the shared buffer; a text that does not fit is reported and kept
    // cut to the buffer. Answers the code units held, the terminator not counted.
    int32_t ConvertToWideText(const char* text);
    const char16_t* GetWideText() const { return wideText; }

    bool IsSetup() const { return isSetup; }
    int32_t GetGeneration() const { return generation; }
    const DynamicVector<FontSet*>& GetFontSets() const { return fontSets; }
    const DynamicVector<FontResource*>& GetResources() const { return resources; }

private:
    void ReadFontSet(FontSet& set);
    void AcquireResources(FontSet& set);
    void ReleaseResources(FontSet& set);

    bool isSetup = false;
    DynamicVector<FontSet*> fontSets;
    char16_t wideText[kWideTextCapacity] = {};
    DynamicVector<FontResource*> resources;
    int32_t generation = 0;
};

extern FontSystem* g_fontSystem;
