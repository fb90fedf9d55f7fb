/*
 * Resolves a font name to a font and caches the result with the font system's generation. Reading
 * or setting a name resets both, so the next GetFont looks the name up afresh; the measuring
 * methods all go through GetFont.
 */
#include "Core/Render/Font/FontId.h"

#include "Core/Render/Font/Font.h"
#include "Core/Render/Font/FontSystem.h"
#include "Core/String/StringLib.h"

void FontId::Read(const char* label, Archive& archive)
{
    archive.ReadStringOrEmpty(label, name.GetBuffer(), kNameCapacity);
    generation = -1;
    font = nullptr;
}

void FontId::Write(const char* label, Archive& archive)
{
    archive.WriteString(label, name.GetBuffer(), kNameCapacity);
}

const char* FontId::ToString(char* out)
{
    // out must have room for kTextCapacity characters.
    StringCopy(out, kTextCapacity, name);
    return out;
}

void FontId::FromString(const char* text)
{
    SetName(text);
}

void FontId::SetName(const char* newName)
{
    name = newName != nullptr ? newName : "";
    generation = -1;
    font = nullptr;
}

Font* FontId::GetFont()
{
    // An equal generation means the cached pointer is still current; after a change it may point
    // to a font that is gone, so it is replaced before use.
    if (g_fontSystem == nullptr || g_fontSystem->GetGeneration() == generation)
        return font;
    font = name.IsEmpty() ? g_fontSystem->DebugFont() : g_fontSystem->FindFontOrDebug(name, "");
    generation = g_fontSystem->GetGeneration();
    return font;
}

int32_t FontId::GetLineHeight(float scale)
{
    const Font* resolved = GetFont();
    // The fraction is dropped: 30.75 gives 30.
    return resolved != nullptr ? static_cast<int32_t>(resolved->GetLineHeight(scale)) : 0;
}

float FontId::MeasureTextWidth(const char* text, float scale)
{
    const Font* resolved = GetFont();
    if (resolved == nullptr || resolved->resource == nullptr)
        return 0.0f;
    return resolved->MeasureTextWidth(text, scale);
}
