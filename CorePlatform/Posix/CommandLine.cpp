/*
 * Checks the process's arguments against a table of options and prints the usage text when they do
 * not fit. AddOption has to fill the table before Parse, which walks the words once, marks the
 * options it meets and stores the word after a valued option as its value. WasParsed and GetValue
 * then look results up by label. The marks stay in the table, so Parse is meant to run once: a
 * second run would report options met in the first as duplicates.
 */
#include "CorePlatform/Posix/CommandLine.h"

#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

#include <cstdio>
#include <cstring>

void CommandLine::AddOption(const char* label, bool hasValue, const char* description, const char* valueLabel)
{
    ASSERT_AS(StringFind(label, kArgBegin) == nullptr, "StringFind(label, ArgBegin) == NULL");
    CommandLineArgument& argument = arguments.PushBack();
    argument.label = label;
    // Null texts become empty ones because the usage text hands them to printf's %s, which must
    // not get null.
    argument.description = description != nullptr ? description : "";
    argument.valueLabel = valueLabel != nullptr ? valueLabel : "";
    argument.isOptional = true;
    argument.hasValue = hasValue;
    argument.wasParsed = false;
    argument.value.Clear();
}

bool CommandLine::Parse(int32_t argCount, const char* const* args)
{
    bool result = true;
    if (ASSERT_AS(argCount > 0 && args != nullptr, "argCount > 0"))
    {
        exeName = args[0];
        // The option met last. For "-size 80 -fast" with a valued "size", the first word sets it,
        // "80" is stored and clears it, and "-fast" is looked up. A valued option at the very end
        // still counts as parsed, with an empty value.
        CommandLineArgument* pending = nullptr;
        for (int32_t i = 1; i < argCount; ++i)
        {
            const char* word = args[i] != nullptr ? args[i] : "";
            // The next word is taken whatever it looks like, so "-size -fast" stores "-fast" as
            // the value. An option without a value also lands in pending, but then the word is
            // examined as a new option.
            if (pending != nullptr && pending->hasValue)
            {
                // A value longer than the field is cut, and the cut reported.
                pending->value = word;
                pending = nullptr;
                continue;
            }
            // The shortest word accepted has three characters, such as "-ab"; "-a" is refused. The
            // check also keeps the step past the prefix from running beyond the end of an empty
            // word.
            if (GetStringLength(word) <= 2)
            {
                std::printf("Invalid Command Line Argument found: %s\n", word);
                result = false;
                break;
            }
            // Whatever the first character is, it counts as the prefix.
            const char* name = word + 1;
            CommandLineArgument* argument = FindArgument(name);
            if (argument == nullptr)
            {
                std::printf("Unknown Command Line Argument found: %s\n", name);
                result = false;
                break;
            }
            // Labels are matched without regard to case, so "-fast -FAST" counts as a duplicate.
            if (argument->wasParsed)
            {
                std::printf("Duplicate Command Line Argument found: %s\n", argument->label);
                result = false;
                break;
            }
            argument->wasParsed = true;
            pending = argument;
        }
    }

    // The loop stopped at the first bad word, and the options before it stay marked as parsed, so
    // callers must go by the return value.
    if (!result)
    {
        PrintUsage();
        return false;
    }
    for (int32_t i = 0; i < arguments.Count(); ++i)
    {
        if (!arguments[i].isOptional && !arguments[i].wasParsed)
        {
            PrintUsage();
            return false;
        }
    }
    return true;
}

CommandLineArgument* CommandLine::FindArgument(const char* label)
{
    for (int32_t i = 0; i < arguments.Count(); ++i)
    {
        if (StringCompareNoCase(arguments[i].label, label) == 0)
            return &arguments[i];
    }
    return nullptr;
}

bool CommandLine::WasParsed(const char* label)
{
    const CommandLineArgument* arg = FindArgument(label);
    // Asking for an unregistered label is a caller's mistake and asserts; a registered option that
    // was not given returns false quietly.
    if (!ASSERT(arg != NULL))
        return false;
    return arg->wasParsed;
}

const char* CommandLine::GetValue(const char* label)
{
    const CommandLineArgument* arg = FindArgument(label);
    if (!ASSERT(arg != NULL))
        return nullptr;
    // Only reports; the stored value, empty in this case, is still returned. Call WasParsed first
    // for an option that may be absent.
    ASSERT(arg->wasParsed);
    return arg->value;
}

void CommandLine::PrintUsage() const
{
    std::printf("%s - %s\n\n", exeName.GetBuffer(), description.GetBuffer());
    std::printf("Usage:");
    for (int32_t i = 0; i < arguments.Count(); ++i)
    {
        const CommandLineArgument& argument = arguments[i];
        FixedString<256> shortForm;
        // The usage line shows a fixed "xxx" for a value, while the example lines use the option's
        // own valueLabel.
        if (argument.hasValue)
            shortForm.Format("-%s %s", argument.label, "xxx");
        else
            shortForm.Format("-%s", argument.label);
        std::printf(argument.isOptional ? " [%s]" : " %s", shortForm.GetBuffer());
    }
    std::printf("\n");
    std::printf("\n");
    for (int32_t i = 0; i < arguments.Count(); ++i)
        std::printf("%s - %s\n", arguments[i].label, arguments[i].description);
    std::printf("\n");

    bool hasRequired = false;
    for (int32_t i = 0; i < arguments.Count(); ++i)
        hasRequired = hasRequired || !arguments[i].isOptional;
    // With required options there are two examples, the shortest valid call and then the full one;
    // otherwise the full one alone.
    if (hasRequired)
        PrintExample(true);
    PrintExample(false);
    // Output to a pipe or file is buffered, so the flush brings the text out now and not when the
    // program ends.
    std::fflush(stdout);
}

void CommandLine::PrintExample(bool onlyRequired) const
{
    // The program's file name without its folder and extension; data-given paths may use either separator.
    const char* fileName = exeName.GetBuffer();
    // Each separator moves the start on, so the last one wins: "/opt/tools/game.bin" leaves
    // "game.bin", which is cut to "game" below.
    for (const char* c = fileName; *c != '\0'; ++c)
    {
        if (*c == '/' || *c == '\\')
            fileName = c + 1;
    }
    FixedString<256> programName;
    const int32_t copyResult = StringCopy(programName.GetBuffer(), programName.Capacity(), fileName);
    ASSERT(copyResult == kStringResultOk);
    char* extension = std::strrchr(programName.GetBuffer(), '.');
    // Only the last dot counts, so "game.v2.bin" becomes "game.v2". A leading dot is kept, or
    // ".game" would end up empty.
    if (extension != nullptr && extension != programName.GetBuffer())
        *extension = '\0';

    std::printf("ex. %s", programName.GetBuffer());
    for (int32_t i = 0; i < arguments.Count(); ++i)
    {
        const CommandLineArgument& argument = arguments[i];
        if (onlyRequired && argument.isOptional)
            continue;
        FixedString<256> example;
        if (argument.hasValue)
            example.Format("-%s %s", argument.label, argument.valueLabel);
        else
            example.Format("-%s", argument.label);
        std::printf(" %s", example.GetBuffer());
    }
    std::printf("\n");
}
