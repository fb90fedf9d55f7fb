// Installs an Output with a recording hook for the life of a test scope, so a
// test can check exactly which reports a piece of code made.
#pragma once

#include "Core/Utility/Output.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>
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
    void OnError(const char* file, int line, const char* message, const char*) override
    {
        std::lock_guard<std::mutex> guard(recordLock);
        errors.emplace_back(message);
        reports.push_back(Place("error", file, line) + message);
    }
    void OnAssert(const char* file, int line, const char* expression, const char*) override
    {
        std::lock_guard<std::mutex> guard(recordLock);
        asserts.emplace_back(expression);
        reports.push_back(Place("assertion", file, line) + expression);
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
    // Every error and assertion in the order they came, each with its kind and source place.
    std::vector<std::string> reports;
    int flushCount = 0;

private:
    static std::string Place(const char* kind, const char* file, int line)
    {
        return std::string(kind) + " " + (file != nullptr ? file : "?") + "(" + std::to_string(line) + "): ";
    }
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
    const std::vector<std::string>& Reports() const { return hook.reports; }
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
        hook.reports.clear();
        hook.prints.clear();
    }

    Output& GetOutput() { return output; }
    RecordingOutputHook& Hook() { return hook; }

private:
    Output* previous;
    Output output;
    RecordingOutputHook hook;
};

// How many errors and assertions were reported, and each kind of them once, with its source place
// and how often it came, in the order each first came: what a test that must see none prints.
inline std::string CapturedReportsText(const std::vector<std::string>& reports)
{
    std::vector<std::pair<std::string, size_t>> kinds;
    for (const std::string& report : reports)
    {
        auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const auto& each) { return each.first == report; });
        if (kind == kinds.end())
            kinds.emplace_back(report, 1);
        else
            ++kind->second;
    }
    std::string text = std::to_string(reports.size()) + " reports:";
    for (const auto& [report, count] : kinds)
        text += "\n  " + std::to_string(count) + " x " + report;
    return text;
}

inline std::string CapturedReportsText(const OutputCapture& capture)
{
    return CapturedReportsText(capture.Reports());
}

// Whether a captured print holds the text.
inline bool HasCapturedPrint(const OutputCapture& capture, const std::string& text)
{
    for (const std::string& line : capture.Prints())
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}
