// A record that archives one field of every value type the archives know, a
// nested object and a counted list of strings, for round trips and golden
// bytes of the text and binary archives.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Matrix33.h"
#include "Core/Math/Matrix44.h"
#include "Core/Math/Point.h"
#include "Core/Math/Rect.h"
#include "Core/Math/Size.h"
#include "Core/Math/Vector2.h"
#include "Core/Math/Vector3.h"
#include "Core/Math/Vector4.h"
#include "Core/Render/Color.h"
#include "Core/String/DynamicString.h"
#include "Core/Type/FixedArray.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// Gives tests a known record to push through an archive and compare afterwards. A test fills one
// record, writes it, reads the archive into a second record and compares the two with operator==.
// Read and Write name the same fields in the same order, and the list of names travels as a count
// followed by its entries. A field added to the record has to go into Fill, Read, Write and
// operator== alike, or the round trip no longer covers it.
struct NestedRecord : public Archivable
{
    int32_t level = 0;
    DynamicString name;

    void Read(Archive& archive) override
    {
        archive.ReadInt("level", level);
        archive.ReadString("name", name);
    }
    void Write(Archive& archive) override
    {
        archive.WriteInt("level", level);
        archive.WriteString("name", name);
    }
};

// The scalar members start at zero and names starts empty, so a freshly made record differs from a
// filled one and a value lost on the way shows up in the comparison.
struct EveryValueRecord : public Archivable
{
    // Shared by bufferString and the buffer each list entry is read into. It counts the
    // terminator, so 31 bytes of text fit.
    static constexpr int32_t kBufferCapacity = 32;

    int32_t intValue = 0;
    int64_t int64Value = 0;
    float floatValue = 0.0f;
    bool boolValue = false;
    char charValue = 0;
    DynamicString dynamicString;
    char bufferString[kBufferCapacity] = {};
    Color color;
    Rect rect;
    Size size;
    Point point;
    Vector2 vector2;
    Vector3 vector3;
    Vector4 vector4;
    Matrix33 matrix33;
    Matrix44 matrix44;
    Int4 int4;
    NestedRecord nested;
    std::vector<std::string> names;

    // Values whose decimal text of six places is exact, so they survive a text archive without float bits.
    void Fill()
    {
        intValue = -123456;
        // Below the 32-bit minimum of -2147483648, so narrowing to 32 bits anywhere on the way
        // would change it.
        int64Value = -5000000000LL;
        floatValue = 1.5f;
        boolValue = true;
        charValue = -7;
        // Append adds to the text already there, so Fill belongs on a fresh record. The inner
        // quotes make a text archive carry its own delimiter inside a value.
        dynamicString.Append("a \"quoted\" word");
        // The last letter is two UTF-8 bytes, so the text takes 5 bytes and a terminator, and
        // covers bytes above 127.
        std::strcpy(bufferString, "caf\xC3\xA9");
        color = Color(1.0f, 0.0f, 0.0f, 1.0f);
        rect = Rect(10, 20, 110, 70);
        size = Size(640, 480);
        point = Point(-3, 4);
        vector2 = Vector2(0.25f, -2.0f);
        vector3 = Vector3(1.0f, 2.5f, -3.0f);
        vector4 = Vector4(0.5f, 0.125f, 8.0f, -1.0f);
        // Counts 1, 2, 3 and on through the rows, so no two cells match and a swapped row and
        // column would be noticed.
        float m33 = 1.0f;
        for (auto& row : matrix33.m)
            for (float& v : row)
                v = m33++;
        // Runs from -4.0 in steps of 0.5 up to 3.5 in the sixteenth cell, which covers both signs
        // and zero.
        float m44 = -8.0f;
        for (auto& row : matrix44.m)
            for (float& v : row)
                v = (m44++) * 0.5f;
        // Gives -150, -50, 50 and 150.
        for (int32_t i = 0; i < 4; ++i)
            int4[i] = (i + 1) * 100 - 250;
        nested.level = 3;
        nested.name.Append("inner");
        // The empty entry in the middle checks that a blank name keeps its place in the list.
        names = {"first", "", "third one"};
    }

    void Read(Archive& archive) override
    {
        archive.ReadInt("intValue", intValue);
        archive.ReadInt64("int64Value", int64Value);
        archive.ReadFloat("floatValue", floatValue);
        archive.ReadBool("boolValue", boolValue);
        archive.ReadChar("charValue", charValue);
        archive.ReadString("dynamicString", dynamicString);
        archive.ReadString("bufferString", bufferString, kBufferCapacity);
        archive.ReadColor("color", color);
        archive.ReadRect("rect", rect);
        archive.ReadSize("size", size);
        archive.ReadPoint("point", point);
        archive.ReadVector2("vector2", vector2);
        archive.ReadVector3("vector3", vector3);
        archive.ReadVector4("vector4", vector4);
        archive.ReadMatrix33("matrix33", matrix33);
        archive.ReadMatrix44("matrix44", matrix44);
        archive.ReadInt4("int4", int4);
        archive.ReadObject("nested", nested);
        // Starts at zero so that a count left unset by the archive reads no entries.
        int32_t count = 0;
        archive.ReadElementCount("nameCount", count, ElementCountOptions());
        // Reading into a record that already has names replaces them instead of adding to them.
        names.clear();
        for (int32_t i = 0; i < count; ++i)
        {
            // Zeroed anew for each entry, so nothing of the previous name can remain behind a
            // shorter one.
            char name[kBufferCapacity] = {};
            archive.ReadString("name", name, kBufferCapacity);
            names.emplace_back(name);
        }
    }

    void Write(Archive& archive) override
    {
        archive.WriteInt("intValue", intValue);
        archive.WriteInt64("int64Value", int64Value);
        archive.WriteFloat("floatValue", floatValue);
        archive.WriteBool("boolValue", boolValue);
        archive.WriteChar("charValue", charValue);
        archive.WriteString("dynamicString", dynamicString);
        archive.WriteString("bufferString", bufferString, kBufferCapacity);
        archive.WriteColor("color", color);
        archive.WriteRect("rect", rect);
        archive.WriteSize("size", size);
        archive.WritePoint("point", point);
        archive.WriteVector2("vector2", vector2);
        archive.WriteVector3("vector3", vector3);
        archive.WriteVector4("vector4", vector4);
        archive.WriteMatrix33("matrix33", matrix33);
        archive.WriteMatrix44("matrix44", matrix44);
        archive.WriteInt4("int4", int4);
        archive.WriteObject("nested", nested);
        // Goes before the entries because Read needs the number to know how often to loop. The
        // entries share one key and are told apart by their order alone.
        archive.WriteElementCount("nameCount", static_cast<int32_t>(names.size()), ElementCountOptions());
        for (const std::string& name : names)
            archive.WriteString("name", name.c_str(), kBufferCapacity);
    }

    // Field by field, floats by their bits.
    bool operator==(const EveryValueRecord& rhs) const
    {
        // Stricter than == on floats in one way and looser in another: 0.0 and -0.0 differ, while
        // a NaN equals another with the same bits.
        auto sameBits = [](const void* a, const void* b, size_t size) { return std::memcmp(a, b, size) == 0; };
        // The C strings are compared up to their terminators, so leftover bytes behind the text in
        // bufferString do not matter.
        return intValue == rhs.intValue && int64Value == rhs.int64Value &&
               sameBits(&floatValue, &rhs.floatValue, sizeof(float)) && boolValue == rhs.boolValue &&
               charValue == rhs.charValue && std::strcmp(dynamicString, rhs.dynamicString) == 0 &&
               std::strcmp(bufferString, rhs.bufferString) == 0 && sameBits(&color, &rhs.color, sizeof(Color)) &&
               rect == rhs.rect && size == rhs.size && point == rhs.point &&
               sameBits(&vector2, &rhs.vector2, sizeof(Vector2)) && sameBits(&vector3, &rhs.vector3, sizeof(Vector3)) &&
               sameBits(&vector4, &rhs.vector4, sizeof(Vector4)) &&
               sameBits(&matrix33, &rhs.matrix33, sizeof(Matrix33)) &&
               sameBits(&matrix44, &rhs.matrix44, sizeof(Matrix44)) && int4[0] == rhs.int4[0] &&
               int4[1] == rhs.int4[1] && int4[2] == rhs.int4[2] && int4[3] == rhs.int4[3] &&
               nested.level == rhs.nested.level && std::strcmp(nested.name, rhs.nested.name) == 0 && names == rhs.names;
    }
};
