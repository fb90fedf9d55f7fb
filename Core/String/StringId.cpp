/*
 * Resolves an id to the current language's text and builds texts with parameters from it. GetText
 * keeps the found pointer together with the table's serial and looks the id up again once the
 * serials differ; FormatParams parses that text into fragments on first use. The fragments refer
 * to the cached text without copying it, so they must be dropped whenever that text is replaced.
 */
#include "Core/String/StringId.h"

#include "Core/String/FragmentedString.h"
#include "Core/String/StringSystem.h"

namespace
{
constexpr int kStringIdMetaLineCapacity = 2049;
}

StringId::StringId(const char* _id)
{
    id.Append(_id);
}

StringId::StringId(const StringId& other)
    : id(other.id)
{
}

StringId& StringId::operator=(const StringId& other)
{
    // Self-assignment keeps the cache; any other assignment drops it, since it belongs to the old
    // id.
    if (this != &other)
    {
        id = other.id;
        ForgetText();
    }
    return *this;
}

StringId::~StringId()
{
    delete fragments;
}

void StringId::SetId(const char* newId)
{
    id.Clear();
    id.Append(newId);
    ForgetText();
}

void StringId::ForgetText() const
{
    languageSerial = -1;
    cachedText = "";
    delete fragments;
    fragments = nullptr;
}

void StringId::Read(const char* label, Archive& archive)
{
    archive.ReadString(label, id);
    // Marks the cache as stale; the next GetText replaces the text and deletes the fragments.
    languageSerial = -1;
}

void StringId::Write(const char* label, Archive& archive)
{
    archive.WriteString(label, id);
    if (archive.IsMeta() && !id.IsEmpty())
    {
        char line[kStringIdMetaLineCapacity];
        StringPrint(line, sizeof(line), "StringId,%s", id.GetBuffer());
        archive.WriteRawLine(line);
    }
}

const char* StringId::GetText() const
{
    if (g_stringSystem == nullptr)
    {
        // Whatever was cached or parsed belonged to a table that is gone.
        ForgetText();
        return cachedText;
    }
    if (languageSerial == g_stringSystem->GetLanguageSerial())
        return cachedText;
    cachedText = "";
    languageSerial = g_stringSystem->GetLanguageSerial();
    if (!id.IsEmpty())
        cachedText = g_stringSystem->FindString(id, "");
    delete fragments;
    fragments = nullptr;
    return cachedText;
}

void StringId::FormatParams(DynamicString& out, const char* param0, const char* param1, const char* param2,
                            const char* param3) const
{
    // GetText must come first: after a language change it deletes the old fragments, and the null
    // test below then parses the new text.
    const char* text = GetText();
    if (fragments == nullptr)
    {
        fragments = new FragmentedString(text);
        fragments->ParseFragments();
    }
    fragments->BuildString(out, param0, param1, param2, param3);
}

void StringId::Format(DynamicString& out, const char* param0) const
{
    FormatParams(out, param0, nullptr, nullptr, nullptr);
}

void StringId::Format(DynamicString& out, const char* param0, const char* param1) const
{
    FormatParams(out, param0, param1, nullptr, nullptr);
}

void StringId::Format(DynamicString& out, const char* param0, const char* param1, const char* param2) const
{
    FormatParams(out, param0, param1, param2, nullptr);
}

void StringId::Format(DynamicString& out, const char* param0, const char* param1, const char* param2,
                      const char* param3) const
{
    FormatParams(out, param0, param1, param2, param3);
}
