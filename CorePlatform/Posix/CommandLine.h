// The table of the program's options, the parse of the process's arguments
// against it and the usage text printed when the parse fails.
// Stands in for the Windows command-line parser: the shell has already split the
// command line into UTF-8 words (argv), so no quoting rules are applied here.
#pragma once

#include "Core/String/FixedString.h"
#include "Core/Type/DynamicVector.h"

#include <cstdint>

struct CommandLineArgument
{
    // The texts are the caller's and must outlive the command line.
    const char* label = nullptr;
    const char* description = nullptr;
    const char* valueLabel = nullptr;
    bool isOptional = false;
    bool hasValue = false;
    bool wasParsed = false;
    FixedString<256> value;
};

class CommandLine
{
public:
    // Each option word begins with one of these characters; labels must not contain them as a pair.
    static constexpr const char* kArgBegin = "-+";

    // Registers an optional option. A valued option takes the next word as its value.
    void AddOption(const char* label, bool hasValue, const char* description, const char* valueLabel);

    // args[0] is the program path. True when every word was understood and every
    // non-optional option was met; otherwise the usage text has been printed.
    bool Parse(int32_t argCount, const char* const* args);

    // The option whose label equals label ignoring ASCII letter case, or null.
    CommandLineArgument* FindArgument(const char* label);
    bool WasParsed(const char* label);
    // Null for an unregistered label; empty for an option not met or met without a value.
    const char* GetValue(const char* label);

    // Writes the usage text to the standard output.
    void PrintUsage() const;

    const char* ExeName() const { return exeName; }
    int32_t ArgumentCount() const { return arguments.Count(); }
    const CommandLineArgument& Argument(int32_t index) const { return arguments[index]; }

private:
    void PrintExample(bool onlyRequired) const;

    DynamicVector<CommandLineArgument> arguments;
    FixedString<256> exeName;
    // Printed at the head of the usage text; this program leaves it empty.
    FixedString<256> description;
};
