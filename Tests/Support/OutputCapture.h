// Installs an Output with a recording hook for the life of a test scope, so a
// test can check exactly which reports a piece of code made.
#pragma once

#include "Core/Utility/Output.h"

#include <mutex>
#include <string>
#include <vector>

// The output calls its hooks outside its lock, so reports of several threads may arrive at once.
class RecordingOutputHook : public OutputHook
{
public:
    void Print(const char*, int, const char* text) override
    {
        std::lock_guard<std::mutex> guard(recordLock);
        prints.emplace_back(text);
    }
    void OnError(const char*, int, const char* message, const char*) override
    {
        std::lock_guard<std::mutex> guard(recordLock);
        errors.emplace_back(message);
    }
    void OnAssert(const char*, int, const char* expression, const char*) override
    {
        std::lock_guard<std::mutex> guard(recordLock);
        asserts.emplace_back(expression);
    }
    bool IsIgnored(const char*, int) override { return false; }
    void Flush() override
    {
        std::lock_guard<std::mutex> guard(recordLock);
        ++flushCount;
    }

    std::mutex recordLock;

    std::vector<std::string> prints;
    std::vector<std::string> errors;
    std::vector<std::string> asserts;
    int flushCount = 0;
};

class OutputCapture
{
public:
    OutputCapture()
        : previous(g_output)
    {
        g_output = &output;
        output.AddHook(&hook);
    }

    ~OutputCapture()
    {
        output.RemoveHook(&hook);
        output.SetLogFile(nullptr);
        g_output = previous;
    }

    OutputCapture(const OutputCapture&) = delete;
    OutputCapture& operator=(const OutputCapture&) = delete;

    const std::vector<std::string>& Asserts() const { return hook.asserts; }
    const std::vector<std::string>& Errors() const { return hook.errors; }
    const std::vector<std::string>& Prints() const { return hook.prints; }
    // The prints without the line end each carries.
    std::vector<std::string> PrintedLines() const
    {
        std::vector<std::string> lines;
        for (const std::string& print : Prints())
            lines.push_back(!print.empty() && print.back() == '\n' ? print.substr(0, print.size() - 1) : print);
        return lines;
    }
    bool IsClean() const { return hook.asserts.empty() && hook.errors.empty(); }
    void Clear()
    {
        hook.asserts.clear();
        hook.errors.clear();
        hook.prints.clear();
    }

    Output& GetOutput() { return output; }
    RecordingOutputHook& Hook() { return hook; }

private:
    Output* previous;
    Output output;
    RecordingOutputHook hook;
};

// Whether a captured print holds the text.
inline bool HasCapturedPrint(const OutputCapture& capture, const std::string& text)
{
    for (const std::string& line : capture.Prints())
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}
