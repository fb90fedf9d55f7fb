// Splits a writable text at delimiter characters, in place: each delimiter that
// ends a token is overwritten with a terminator as the token is taken. Tokens are
// the maximal runs of other characters; no empty token is ever produced.
#pragma once

class StringTokenize
{
public:
    StringTokenize(char* text, const char* delimiters);

    bool HasToken() const { return token != nullptr; }
    // The current token; the empty text once none is left.
    const char* GetToken() const;
    void Next();

private:
    char* text;
    char* token;
    char* context;
    const char* delimiters;
};
