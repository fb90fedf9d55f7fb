// A RecordingArchive that also records points, sizes and two- and
// three-component vectors, each as one entry of space-separated numbers
// ("3 -4", "1.5 0 2"), for tests of the value types archived through them.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/Math/Vector2.h"
#include "Core/Math/Vector3.h"
#include "Support/RecordingArchive.h"

#include <cstdio>

// Flattens each point, size or vector into one text entry and parses it back on reading, so a
// multi-component value takes a single place in the record. Writers format into a local buffer and
// hand it to AddEntry. Readers go through ReadText, which leaves the entry in the member buffer
// for sscanf to parse at once. The caller's value is assigned only when the label matched and
// every component parsed; otherwise it stays as it was.
class VectorRecordingArchive : public RecordingArchive
{
public:
    void WritePoint(const char* label, const Point& value) override { WriteInts(label, value.x, value.y); }
    void WriteSize(const char* label, const Size& value) override { WriteInts(label, value.width, value.height); }

    void WriteVector2(const char* label, const Vector2& value) override
    {
        char text[64];
        // Nine significant digits are enough for a float to come back from its text unchanged.
        std::snprintf(text, sizeof(text), "%.9g %.9g", static_cast<double>(value.x), static_cast<double>(value.y));
        AddEntry(label, text);
    }

    void WriteVector3(const char* label, const Vector3& value) override
    {
        char text[96];
        std::snprintf(text, sizeof(text), "%.9g %.9g %.9g", static_cast<double>(value.x), static_cast<double>(value.y),
                      static_cast<double>(value.z));
        AddEntry(label, text);
    }

    void ReadPoint(const char* label, Point& value) override
    {
        int32_t x = 0, y = 0;
        // The count guards against a partial parse: "1.5 2" stops after the 1, giving 1 instead of
        // 2, and value is kept.
        if (ReadText(label) && std::sscanf(text, "%d %d", &x, &y) == 2)
            value = Point(x, y);
    }

    void ReadSize(const char* label, Size& value) override
    {
        int32_t width = 0, height = 0;
        if (ReadText(label) && std::sscanf(text, "%d %d", &width, &height) == 2)
            value = Size(width, height);
    }

    void ReadVector2(const char* label, Vector2& value) override
    {
        float x = 0.0f, y = 0.0f;
        if (ReadText(label) && std::sscanf(text, "%f %f", &x, &y) == 2)
            value = Vector2(x, y);
    }

    void ReadVector3(const char* label, Vector3& value) override
    {
        float x = 0.0f, y = 0.0f, z = 0.0f;
        if (ReadText(label) && std::sscanf(text, "%f %f %f", &x, &y, &z) == 3)
            value = Vector3(x, y, z);
    }

private:
    void WriteInts(const char* label, int32_t a, int32_t b)
    {
        // Two int32_t of at most 11 characters each, a space and the terminator need 24.
        char buffer[32];
        std::snprintf(buffer, sizeof(buffer), "%d %d", a, b);
        AddEntry(label, buffer);
    }

    // The next entry's text when it carries label; a missed label is noted by the base.
    bool ReadText(const char* label)
    {
        // ReadString's outcome is judged by whether the read position moved.
        const size_t before = ReadPosition();
        text[0] = '\0';
        RecordingArchive::ReadString(label, text, static_cast<int32_t>(sizeof(text)));
        return ReadPosition() != before;
    }

    char text[128] = {};
};
