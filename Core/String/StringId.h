// A reference to a localised text by its id name: what definitions and
// windows store instead of a text. It is archived as the id name and turns
// into the current language's text on demand, cached until the language
// changes. Texts with numbered parameters are built through fragments.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/DynamicString.h"

#include <cstdint>

class FragmentedString;

class StringId : public ArchivableField
{
public:
    StringId() = default;
    explicit StringId(const char* id);
    // A copy takes the id only; it looks its text up on its own first use.
    StringId(const StringId& other);
    StringId& operator=(const StringId& other);
    ~StringId() override;

    // The id as a string field under label; the text is looked up again on its next use.
    void Read(const char* label, Archive& archive) override;
    // The id as a string field under label; a meta archive also gets "StringId,<id>".
    void Write(const char* label, Archive& archive) override;

    // The text in the current language: empty for an empty id or without a string system,
    // "null" for an id the table does not hold (reported once per language change).
    const char* GetText() const;

    // The text with its parameters {0} .. {3} replaced by the given texts; a parameter the
    // text uses but that is not given is reported and left empty.
    void Format(DynamicString& out, const char* param0) const;
    void Format(DynamicString& out, const char* param0, const char* param1) const;
    void Format(DynamicString& out, const char* param0, const char* param1, const char* param2) const;
    void Format(DynamicString& out, const char* param0, const char* param1, const char* param2,
                const char* param3) const;

    bool IsValid() const { return !id.IsEmpty(); }
    const char* GetId() const { return id; }
    void SetId(const char* newId);

    // A result buffer that formatting callers may use as the output.
    DynamicString formattedText;

private:
    void ForgetText() const;
    void FormatParams(DynamicString& out, const char* param0, const char* param1, const char* param2,
                      const char* param3) const;

    DynamicString id;
    // The cache: the serial of the table cachedText was looked up in, -1 for none.
    mutable int32_t languageSerial = -1;
    mutable const char* cachedText = "";
    // Parsed from cachedText on the first formatting in a language; owned.
    mutable FragmentedString* fragments = nullptr;
};
