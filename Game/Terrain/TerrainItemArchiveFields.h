// How a terrain library item's one list of fields reads and writes itself: each field under its
// data label through the field reader or writer. A texture name is written into a meta archive also
// as a texture reference, so that the data dump lists the textures the item needs.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Color.h"
#include "Core/Render/Texture/TextureId.h"
#include "Core/String/FixedString.h"

#include <cstdint>
#include <type_traits>

class ReflectionAdaptor;

template <typename Fields>
struct TerrainItemArchiveFields
{
    Fields fields;

    void Int(const char* label, const char*, int32_t& value) { fields.Int(label, value); }
    void Float(const char* label, const char*, float& value) { fields.Float(label, value); }
    void Bool(const char* label, const char*, bool& value) { fields.Bool(label, value); }
    void Color(const char* label, const char*, ::Color& value) { fields.Color(label, value); }
    template <int N>
    void Text(const char* label, const char*, FixedString<N>& text)
    {
        fields.String(label, text.GetBuffer(), text.Capacity());
    }
    template <int N>
    void TextureName(const char* label, const char*, FixedString<N>& text)
    {
        fields.String(label, text.GetBuffer(), text.Capacity());
        if constexpr (std::is_same_v<Fields, FieldWriter>)
        {
            if (fields.archive.IsMeta())
                WriteTextureIdMetaLine(fields.archive, text);
        }
    }
    void Field(const char* label, const char*, ArchivableField& value) { fields.Field(label, value); }
    template <typename E>
    void Enum(const char* label, const char*, E& value)
    {
        fields.Enum(label, value);
    }
    template <typename Record>
    void Object(const char* label, const char*, Record& value)
    {
        fields.Object(label, value);
    }
};

// Defines Class::Read and Class::Write, both through the item's one list of fields (its
// VisitFields over a visitor).
#define DEFINE_READ_WRITE_THROUGH_TERRAIN_ITEM_FIELDS(Class)                 \
    void Class::Read(Archive& archive)                                       \
    {                                                                        \
        TerrainItemArchiveFields<FieldReader> visitor{FieldReader{archive}}; \
        VisitFields(visitor);                                                \
    }                                                                        \
    void Class::Write(Archive& archive)                                      \
    {                                                                        \
        TerrainItemArchiveFields<FieldWriter> visitor{FieldWriter{archive}}; \
        VisitFields(visitor);                                                \
    }
