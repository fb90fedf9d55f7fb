// The forms a record writes, pinned: the text form as its lines, the binary form spelled as
// hexadecimal. Data already written must read the same after the record's reading and writing change.
#pragma once

#include "Core/Archive/Archive.h"
#include "Support/ArchiveRoundTrip.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

inline std::string BinaryHexOf(Archivable& record)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const char byte : RoundTrip::Write(RoundTrip::Form::Binary, record))
    {
        const auto value = static_cast<unsigned char>(byte);
        hex += kDigits[value >> 4];
        hex += kDigits[value & 0xf];
    }
    return hex;
}

inline void ExpectWrittenForms(Archivable& record, std::initializer_list<std::string> textLines,
                               const std::string& binaryHex)
{
    EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, record), RoundTrip::Lines(textLines));
    EXPECT_EQ(BinaryHexOf(record), binaryHex);
}

// A field under its owner's label ("value"), as the one field of a record.
class LabelledFieldRecord : public Archivable
{
public:
    explicit LabelledFieldRecord(ArchivableField& field_)
        : field(field_)
    {
    }
    void Read(Archive& archive) override { field.Read("value", archive); }
    void Write(Archive& archive) override { field.Write("value", archive); }

private:
    ArchivableField& field;
};

// A case of a table of records whose written forms are pinned.
struct WrittenFormsCase
{
    const char* name;
    Archivable& record;
    std::vector<std::string> textLines;
    std::string binaryHex;
};

inline void ExpectWrittenForms(const std::vector<WrittenFormsCase>& cases)
{
    for (const WrittenFormsCase& written : cases)
    {
        SCOPED_TRACE(written.name);
        std::string text;
        for (const std::string& line : written.textLines)
            text += line + "\r\n";
        EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, written.record), text);
        EXPECT_EQ(BinaryHexOf(written.record), written.binaryHex);
    }
}
