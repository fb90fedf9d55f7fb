// The name through which windows and definitions refer to a font, archived as a plain text under
// its owner's label. The font is looked up on first use and again after every set-up or teardown
// of the font system; an empty name stands for the font "Debug".
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Reflect/ReflectionAdaptor.h"
#include "Core/String/FixedString.h"

#include <cstdint>

class Font;

class FontId : public ArchivableField, public ReflectionAdaptor
{
public:
    static constexpr int32_t kNameCapacity = 256;

    FontId() = default;
    explicit FontId(const char* name_) { SetName(name_); }
    FontId& operator=(const char* name_)
    {
        SetName(name_);
        return *this;
    }

    // The name as a text under the label; reading forgets the cached font.
    void Read(const char* label, Archive& archive) override;
    void Write(const char* label, Archive& archive) override;
    // The name as the composite's text.
    const char* ToString(char* out) override;
    void FromString(const char* text) override;

    // The font of the name, looked up again when the font system's generation moved on; without a
    // font system, the font found last.
    Font* GetFont();
    // The font's line height at the scale in whole pixels; 0 without a font.
    int32_t GetLineHeight(float scale);
    // The text's width in the font; 0 without a font or its resource.
    float MeasureTextWidth(const char* text, float scale);

    const char* GetName() const { return name; }
    void SetName(const char* newName);
    bool IsEmpty() const { return name.IsEmpty(); }

private:
    FixedString<kNameCapacity> name;
    int32_t generation = -1;
    Font* font = nullptr;
};
