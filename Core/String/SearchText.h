// What a player typed into a search field, lower-cased once, and the test whether it occurs in a
// candidate text regardless of case (ASCII letters). At most 256 characters are kept.
#pragma once

class StringIdList;

class SearchText
{
public:
    static constexpr int kTextCapacity = 257;

    explicit SearchText(const char* text);

    bool IsEmpty() const { return lower[0] == '\0'; }
    // Whether the text occurs in candidate, lower-cased and cut as the search text is.
    bool IsIn(const char* candidate) const;
    // Whether it occurs in any of the list's texts.
    bool IsInAny(const StringIdList& list) const;

private:
    static void LowerCopy(const char* text, char (&out)[kTextCapacity]);

    char lower[kTextCapacity];
};
