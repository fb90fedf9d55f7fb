/*
 * Parses effect text line by line into techniques, checking each state's name and value against
 * fixed tables before storing it. ShaderEffectFile::Read turns away input that is not text and
 * gives a Reader a local list to fill. Inside the Reader, Read takes the technique headers,
 * ReadTechnique the body and ReadSource the program text; they share one line cursor, so each goes
 * on where the last one stopped. The first failure records a message with its line number and ends
 * the reading.
 */
#include "Core/Render/Shader/ShaderEffectFile.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

// Named, not anonymous: the reader's short helper names must not meet others built beside them.
namespace EffectFileText
{
// Selects the check that IsValid runs on a state's value; a new kind needs a case there as well.
enum class ValueKind
{
    Bool,
    Blend,
    Compare,
    Cull,
    Fill,
    Integer,
    Float,
    ColorWrite,
    Filter,
    Address
};

struct StateRule
{
    const char* name;
    ValueKind kind;
};

// States a technique may set with a line of two words. Names match exactly, so "zenable" is
// unknown.
constexpr StateRule kRenderStates[] = {
    {"ZEnable", ValueKind::Bool},
    {"ZWriteEnable", ValueKind::Bool},
    {"ZFunc", ValueKind::Compare},
    {"AlphaBlendEnable", ValueKind::Bool},
    {"SrcBlend", ValueKind::Blend},
    {"DestBlend", ValueKind::Blend},
    {"AlphaTestEnable", ValueKind::Bool},
    {"AlphaFunc", ValueKind::Compare},
    {"AlphaRef", ValueKind::Integer},
    {"CullMode", ValueKind::Cull},
    {"FillMode", ValueKind::Fill},
    {"StencilEnable", ValueKind::Bool},
    {"DepthBias", ValueKind::Float},
    {"SlopeScaleDepthBias", ValueKind::Float},
    {"ColorWriteEnable", ValueKind::ColorWrite},
};

// States allowed on a "sampler" line, kept apart from the render states so that neither kind is
// accepted in the other's place.
constexpr StateRule kSamplerStates[] = {
    {"MinFilter", ValueKind::Filter},      {"MagFilter", ValueKind::Filter}, {"MipFilter", ValueKind::Filter},
    {"AddressU", ValueKind::Address},      {"AddressV", ValueKind::Address}, {"AddressW", ValueKind::Address},
    {"MaxAnisotropy", ValueKind::Integer},
};

constexpr const char* kBoolValues[] = {"TRUE", "FALSE"};
constexpr const char* kBlendValues[] = {"ZERO",      "ONE",          "SRCCOLOR",   "INVSRCCOLOR",
                                        "SRCALPHA",  "INVSRCALPHA",  "DESTALPHA",  "INVDESTALPHA",
                                        "DESTCOLOR", "INVDESTCOLOR", "SRCALPHASAT"};
constexpr const char* kCompareValues[] = {"NEVER",   "LESS",     "EQUAL",        "LESSEQUAL",
                                          "GREATER", "NOTEQUAL", "GREATEREQUAL", "ALWAYS"};
constexpr const char* kCullValues[] = {"NONE", "CW", "CCW"};
constexpr const char* kFillValues[] = {"POINT", "WIREFRAME", "SOLID"};
constexpr const char* kColorWriteValues[] = {"RED", "GREEN", "BLUE", "ALPHA"};
constexpr const char* kFilterValues[] = {"NONE", "POINT", "LINEAR", "ANISOTROPIC"};
constexpr const char* kAddressValues[] = {"WRAP", "MIRROR", "CLAMP", "BORDER"};

// The array length is deduced, so a value table can grow without a count to keep in step. The
// match is case-sensitive.
template <size_t N>
bool IsOneOf(const std::string& value, const char* const (&values)[N])
{
    for (const char* candidate : values)
        if (value == candidate)
            return true;
    return false;
}

// Accepts 0 to 65535 in the bases strtol detects with base 0: "0x80" is 128 and "010" is octal 8,
// while "08" fails because parsing stops at the 8.
bool IsInteger(const std::string& value)
{
    // Without this test an empty word would pass as 0, because strtol leaves end on the
    // terminator.
    if (value.empty())
        return false;
    char* end = nullptr;
    const long number = std::strtol(value.c_str(), &end, 0);
    // The whole word must be consumed. A number too large for long comes back as its limit and
    // fails the range test.
    return *end == '\0' && number >= 0 && number <= 0xFFFF;
}

bool IsFloat(const std::string& value)
{
    if (value.empty())
        return false;
    char* end = nullptr;
    std::strtod(value.c_str(), &end);
    // "1.5" is consumed completely and passes; "1.5f" stops at the f and fails.
    return *end == '\0';
}

// RED|GREEN|BLUE|ALPHA in any selection, each at most once.
bool IsColorWrite(const std::string& value)
{
    // For "RED|BLUE" the first part is RED, start moves to 4, and BLUE has no bar after it, so the
    // answer is true. "RED|" leaves an empty last part, which is not in the table and fails.
    size_t start = 0;
    std::vector<std::string> seen;
    while (true)
    {
        const size_t bar = value.find('|', start);
        const std::string part = value.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        if (!IsOneOf(part, kColorWriteValues))
            return false;
        for (const std::string& earlier : seen)
            if (earlier == part)
                return false;
        seen.push_back(part);
        if (bar == std::string::npos)
            return true;
        start = bar + 1;
    }
}

bool IsValid(ValueKind kind, const std::string& value)
{
    switch (kind)
    {
    case ValueKind::Bool:
        return IsOneOf(value, kBoolValues);
    case ValueKind::Blend:
        return IsOneOf(value, kBlendValues);
    case ValueKind::Compare:
        return IsOneOf(value, kCompareValues);
    case ValueKind::Cull:
        return IsOneOf(value, kCullValues);
    case ValueKind::Fill:
        return IsOneOf(value, kFillValues);
    case ValueKind::Integer:
        return IsInteger(value);
    case ValueKind::Float:
        return IsFloat(value);
    case ValueKind::ColorWrite:
        return IsColorWrite(value);
    case ValueKind::Filter:
        return IsOneOf(value, kFilterValues);
    case ValueKind::Address:
        return IsOneOf(value, kAddressValues);
    }
    // Reached only by a kind that has no case above; its value is refused instead of being let
    // through unchecked.
    return false;
}

// The result points into the static rule table, so it stays valid after the call; null means the
// name is unknown.
template <size_t N>
const StateRule* FindRule(const std::string& name, const StateRule (&rules)[N])
{
    for (const StateRule& rule : rules)
        if (name == rule.name)
            return &rule;
    return nullptr;
}

// Letters, digits and underscores, not starting with a digit: names that GLSL and the tables share.
bool IsIdentifier(const std::string& word)
{
    if (word.empty() || (word[0] >= '0' && word[0] <= '9'))
        return false;
    for (char c : word)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

// Words end at a space, a tab or a '#', even in mid-word: "ZEnable TRUE#on" gives ZEnable and
// TRUE. A blank line or one with only a comment gives an empty list.
std::vector<std::string> SplitWords(const std::string& line)
{
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size())
    {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        // Covers trailing blanks as well as a comment; without the size test an empty word would
        // be added at the end of the line.
        if (i >= line.size() || line[i] == '#')
            break;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '#')
            ++i;
        words.push_back(line.substr(start, i - start));
    }
    return words;
}

// A forward-only cursor over the caller's text, which is not copied and must outlive the Reader.
// The position never goes back, so one Reader reads one text once.
class Reader
{
public:
    Reader(const char* text, size_t size)
        : text(text)
        , size(size)
    {
    }

    // Outside a technique only headers, blank lines and comments are allowed. Techniques finished
    // before an error remain in the list, so the caller must discard it on false.
    bool Read(std::vector<ShaderEffectTechnique>& techniques, std::string& error)
    {
        std::string line;
        while (NextLine(line))
        {
            const std::vector<std::string> words = SplitWords(line);
            if (words.empty())
                continue;
            if (words[0] != "technique" || words.size() != 2 || !IsIdentifier(words[1]))
                return Fail(error, "expected 'technique <name>'");
            for (const ShaderEffectTechnique& earlier : techniques)
                if (earlier.name == words[1])
                    return Fail(error, "technique '" + words[1] + "' appears twice");
            ShaderEffectTechnique technique;
            // The name is set before the body is read because ReadTechnique quotes it in its
            // messages.
            technique.name = words[1];
            if (!ReadTechnique(technique, error))
                return false;
            techniques.push_back(std::move(technique));
        }
        if (techniques.empty())
            return Fail(error, "no technique");
        return true;
    }

private:
    // Starts on the line after the header and consumes everything up to the technique's own "end".
    // The "end" of each program is taken by ReadSource, so one seen here closes the technique.
    bool ReadTechnique(ShaderEffectTechnique& technique, std::string& error)
    {
        bool hasVertex = false;
        bool hasFragment = false;
        std::string line;
        while (NextLine(line))
        {
            const std::vector<std::string> words = SplitWords(line);
            if (words.empty())
                continue;
            if (words[0] == "end" && words.size() == 1)
            {
                if (!hasVertex || !hasFragment)
                    return Fail(error, "technique '" + technique.name + "' needs a vertex and a fragment program");
                return true;
            }
            if (words[0] == "vertex" || words[0] == "fragment")
            {
                const bool isVertex = words[0] == "vertex";
                // Refers to the flag of the program named on this line, so a single path detects
                // repeats for both kinds.
                bool& has = isVertex ? hasVertex : hasFragment;
                if (words.size() != 1)
                    return Fail(error, "'" + words[0] + "' stands alone on its line");
                if (has)
                    return Fail(error, "a second " + words[0] + " program");
                has = true;
                if (!ReadSource(isVertex ? technique.vertexSource : technique.fragmentSource, error))
                    return false;
                continue;
            }
            if (words[0] == "sampler")
            {
                if (words.size() != 4 || !IsIdentifier(words[1]))
                    return Fail(error, "expected 'sampler <texture> <state> <value>'");
                const StateRule* rule = FindRule(words[2], kSamplerStates);
                if (rule == nullptr)
                    return Fail(error, "unknown sampler state '" + words[2] + "'");
                if (!IsValid(rule->kind, words[3]))
                    return Fail(error, "bad value '" + words[3] + "' for " + words[2]);
                // Only the form of the texture name has been checked; whether a program has such a
                // parameter is not tested here.
                technique.samplerStates.push_back({words[1], words[2], words[3]});
                continue;
            }
            // Whatever is left must be a render state. A "technique B" line inside a technique
            // that was not closed also lands here and is reported as an unknown render state.
            if (words.size() != 2)
                return Fail(error, "expected '<state> <value>'");
            const StateRule* rule = FindRule(words[0], kRenderStates);
            if (rule == nullptr)
                return Fail(error, "unknown render state '" + words[0] + "'");
            if (!IsValid(rule->kind, words[1]))
                return Fail(error, "bad value '" + words[1] + "' for " + words[0]);
            // States are kept in file order, and a repeated name is stored again.
            technique.renderStates.push_back({words[0], words[1]});
        }
        return Fail(error, "technique '" + technique.name + "' has no 'end'");
    }

    // The lines up to one that holds "end" alone, as they stand.
    bool ReadSource(std::string& source, std::string& error)
    {
        // Holds the line of the "vertex" or "fragment" keyword for the error below.
        const int32_t startLine = lineNumber;
        std::string line;
        while (NextLine(line))
        {
            const std::vector<std::string> words = SplitWords(line);
            // Splitting drops blanks and comments, so an indented "end # done" closes the program
            // too, while a line such as "end of loop" does not.
            if (words.size() == 1 && words[0] == "end")
            {
                if (source.empty())
                    return Fail(error, "empty program");
                return true;
            }
            // The raw line is stored, not its words: '#' begins preprocessor lines in GLSL, and
            // SplitWords would cut them away.
            source += line;
            source += '\n';
        }
        // By now every line has been consumed; going back makes the message name the program that
        // was left open instead of the end of the text.
        lineNumber = startLine;
        return Fail(error, "program has no 'end'");
    }

    // Gives the next line without its line ending and counts it; false once the text is used up.
    // The text needs no terminator, since the search is bounded by size.
    bool NextLine(std::string& line)
    {
        if (position >= size)
            return false;
        const char* start = text + position;
        const void* found = std::memchr(start, '\n', size - position);
        const size_t length =
            found != nullptr ? static_cast<size_t>(static_cast<const char*>(found) - start) : size - position;
        line.assign(start, length);
        // Strips the carriage return of Windows line endings, which would otherwise stick to the
        // last word and make it unknown.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Steps over the newline as well. A last line without one leaves position at size + 1,
        // which is why the end test uses >=.
        position += length + 1;
        ++lineNumber;
        return true;
    }

    bool Fail(std::string& error, const std::string& message) const
    {
        error = "line " + std::to_string(lineNumber) + ": " + message;
        return false;
    }

    const char* text;
    size_t size;
    size_t position = 0;
    int32_t lineNumber = 0;
};
}

bool ShaderEffectFile::Read(const char* text, size_t size)
{
    techniques.clear();
    error.clear();
    // An embedded zero byte has to be refused here: the number checks take it for the end of the
    // word and would accept whatever follows it.
    if (text == nullptr || std::memchr(text, '\0', size) != nullptr)
    {
        error = "not a text";
        return false;
    }
    // Filled apart from the member, so a text that fails halfway leaves the object with no
    // techniques, not with some of them.
    std::vector<ShaderEffectTechnique> read;
    if (!EffectFileText::Reader(text, size).Read(read, error))
        return false;
    techniques = std::move(read);
    return true;
}

// Copies the names in file order; the list is empty before a successful Read and after a failed
// one.
std::vector<std::string> ShaderEffectFile::GetTechniqueNames() const
{
    std::vector<std::string> names;
    for (const ShaderEffectTechnique& technique : techniques)
        names.push_back(technique.name);
    return names;
}
