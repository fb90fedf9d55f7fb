// A localised text cut into up to ten fragments, so that it is parsed once and
// then built many times with different parameter values.
//
// Syntax: outside braces every character is literal, "{{" stands for one "{",
// and a lone "}" is literal. "{" starts a parameter that runs to the next "}";
// its inside is "number" or "number:option", where the option's first
// character "-", "*" or "+" selects its kind. Parameters do not nest.
// Malformed texts are reported and parsed on; texts of any length are parsed
// whole.
#pragma once

#include "Core/String/DynamicString.h"
#include "Core/String/StringFragment.h"
#include "Core/Type/FixedVector.h"

#include <cstdint>

class FragmentedString
{
public:
    static constexpr int32_t kMaxFragmentCount = 10;
    static constexpr int32_t kMaxParamCount = 4;

    // source is not copied: it must outlive this object (it lies in the string table).
    explicit FragmentedString(const char* source);

    // Fills the fragments from the source; asserts when they were filled already (and appends).
    void ParseFragments();
    // Rebuilds out from the fragments; a null parameter is absent. A reference to an absent
    // parameter, or to one outside 0 to 3, is reported and leaves its place empty.
    void BuildString(DynamicString& out, const char* param0, const char* param1, const char* param2,
                     const char* param3) const;

    const char* Source() const { return source; }
    const FixedVector<StringFragment, kMaxFragmentCount>& Fragments() const { return fragments; }

private:
    void AddLiteral(const char16_t* text, int32_t length);
    void AddParam(const char16_t* text, int32_t length);

    const char* source;
    FixedVector<StringFragment, kMaxFragmentCount> fragments;
};
