// What a fuzz entry function reports when a property of the code under test
// does not hold. Under libFuzzer the report aborts, so the input is kept as a
// crash; the corpus replay test installs a handler that fails the test instead.
#pragma once

#include "Core/Utility/Output.h"

#include <initializer_list>
#include <string>
#include <vector>

using FuzzFailureHandler = void (*)(const char* file, int line, const char* text);

// Null restores the default: print to standard error and abort.
void SetFuzzFailureHandler(FuzzFailureHandler handler);
void ReportFuzzFailure(const char* file, int line, const char* text);

#define FUZZ_CHECK(condition) \
    (static_cast<bool>(condition) || (ReportFuzzFailure(__FILE__, __LINE__, #condition), false))

// Captures the reports of one fuzz input. Bytes from outside may make the code report
// errors, but never fail an assertion: at the end of the scope every failed assertion
// is a fuzz failure, except those a format reports on bad data by design (given by
// their expression texts).
class FuzzOutputScope
{
public:
    explicit FuzzOutputScope(std::initializer_list<const char*> dataAsserts = {});
    ~FuzzOutputScope();
    FuzzOutputScope(const FuzzOutputScope&) = delete;
    FuzzOutputScope& operator=(const FuzzOutputScope&) = delete;

private:
    // Keeps where each assertion failed, for the failure report.
    class AssertRecorder : public OutputHook
    {
    public:
        void Print(const char*, int, const char*) override {}
        void OnError(const char*, int, const char*, const char*) override {}
        void OnAssert(const char* file, int line, const char* expression, const char*) override;
        bool IsIgnored(const char*, int) override { return false; }
        void Flush() override {}

        struct FailedAssert
        {
            std::string file;
            int line;
            std::string expression;
        };
        std::vector<FailedAssert> asserts;
    };

    Output* previousOutput;
    Output output;
    AssertRecorder recorder;
    std::vector<std::string> allowedAsserts;
};
