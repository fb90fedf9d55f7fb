// A test archive that keeps labelled values as a list in field order: writes
// append, reads take the next field. A read whose label differs from the next
// field's, or that finds no field left, leaves the destination unchanged, as
// reading a label an archive does not hold does. Tests edit the list to
// simulate damaged or missing data.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Matrix33.h"
#include "Core/Math/Vector3.h"

#include <cstdio>
#include <string>
#include <vector>

class FieldListArchive : public Archive
{
public:
    struct Field
    {
        std::string label;
        int32_t intValue = 0;
        Vector3 vector3;
        Matrix33 matrix33;
    };

    const char* GetLocation(char* out) override
    {
        std::snprintf(out, kArchiveLocationCapacity, "FieldListArchive");
        return out;
    }
    void ReportError(const char* message) override { errors.emplace_back(message); }

    void WriteInt(const char* label, const int32_t& value, const IntFormat&) override
    {
        Field field;
        field.label = label;
        field.intValue = value;
        fields.push_back(field);
    }
    void ReadInt(const char* label, int32_t& value, const IntFormat&) override
    {
        if (const Field* field = Next(label))
            value = field->intValue;
    }
    void WriteVector3(const char* label, const Vector3& value) override
    {
        Field field;
        field.label = label;
        field.vector3 = value;
        fields.push_back(field);
    }
    void ReadVector3(const char* label, Vector3& value) override
    {
        if (const Field* field = Next(label))
            value = field->vector3;
    }
    void WriteMatrix33(const char* label, const Matrix33& value) override
    {
        Field field;
        field.label = label;
        field.matrix33 = value;
        fields.push_back(field);
    }
    void ReadMatrix33(const char* label, Matrix33& value) override
    {
        if (const Field* field = Next(label))
            value = field->matrix33;
    }

    using Archive::ReadInt;
    using Archive::WriteInt;

    void Rewind() { readPosition = 0; }

    std::vector<Field> fields;
    std::vector<std::string> errors;
    // Labels asked for that were not the next field.
    std::vector<std::string> missedLabels;

private:
    const Field* Next(const char* label)
    {
        if (readPosition < fields.size() && fields[readPosition].label == label)
            return &fields[readPosition++];
        missedLabels.emplace_back(label);
        return nullptr;
    }

    size_t readPosition = 0;
};
