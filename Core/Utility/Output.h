// The single object through which the program reports: failed assertions,
// recoverable errors and log lines. Reports never throw; the code that
// reported goes on. Everything here is silent while g_output is null, so code
// may assert before start-up and after teardown.
#pragma once

#include <cstdint>
#include <mutex>

class DynamicString;
class File;

// The platform's reporter. The hook added last receives every report.
class OutputHook
{
public:
    virtual void Print(const char* file, int line, const char* text) = 0;
    virtual void OnError(const char* file, int line, const char* message, const char* callStackText) = 0;
    virtual void OnAssert(const char* file, int line, const char* expression, const char* callStackText) = 0;
    virtual bool IsIgnored(const char* file, int line) = 0;
    virtual void Flush() = 0;
    virtual ~OutputHook() = default;
};

// Told after every flush, so files owned elsewhere (the worlds' logs) reach the disk too.
class OutputFlushListener
{
public:
    virtual void OnOutputFlush() = 0;

protected:
    ~OutputFlushListener() = default;
};

class Output
{
public:
    static constexpr int kMaxHooks = 3;
    static constexpr int kMessageCapacity = 2049;
    static constexpr int kCallStackCapacity = 3001;

    Output();
    ~Output();
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    void Assert(const char* file, int line, const char* expression);
    void Error(const char* file, int line, const char* message);
    void Print(const char* text, const char* file, int line);
    void Flush();
    void WriteLogFile(const char* text);

    void AddHook(OutputHook* hook);
    void RemoveHook(OutputHook* hook);
    OutputHook* ActiveHook() const { return activeHook; }
    int HookCount() const { return hookCount; }

    void SetFlushListener(OutputFlushListener* listener) { flushListener = listener; }

    // Opens the log for writing as text through the file system and logs
    // "Log Opened: %s"; a log that is already open stays and is reported.
    void OpenLogFile(const char* path);
    // Closes the log through the file system.
    void CloseLogFile();
    // Appends every line of the log, each followed by "\n", to out; the log then
    // goes on where it stopped. Nothing happens while no log is open.
    void ReadLogFile(DynamicString& out);
    // A log file opened elsewhere; the output only writes to it.
    void SetLogFile(File* file);
    File* LogFile() const { return printLogFile; }
    // Empty when no log is open.
    void GetLogFilePath(char* path, int pathCapacity) const;

    // The clock that time-stamps log lines: milliseconds of the program clock.
    using ClockFunction = uint32_t (*)();
    void SetClock(ClockFunction clock, uint32_t startMilliseconds);

    const char* CallStackText() const { return callStackText; }

private:
    OutputHook* ActiveHookCopy();
    // Under the lock: the report's log line "file(line): <before><text><after>" with the call
    // stack when a log is open, and the call stack copied for the hook (empty when there is none).
    void LogReport(const char* file, int line, const char* before, const char* text, const char* after,
                   char (&callStack)[kCallStackCapacity]);

    OutputHook* hooks[kMaxHooks] = {};
    int hookCount = 0;
    OutputHook* activeHook = nullptr;
    OutputFlushListener* flushListener = nullptr;
    File* printLogFile = nullptr;
    char callStackText[kCallStackCapacity] = {};
    ClockFunction clock = nullptr;
    uint32_t clockStartMilliseconds = 0;
    // Worker threads report too; a recursive lock lets a hook report from inside a report.
    std::recursive_mutex lock;
};

extern Output* g_output;

// Formats the log-line prefix "[h:mm:ss] " of the given seconds since start.
void FormatLogTimePrefix(float seconds, char* prefix, int prefixCapacity);

// Returns false so that ASSERT can be used as a guard: if (!ASSERT(x)) return;
bool ReportAssert(const char* file, int line, const char* expression);
void ReportError(const char* file, int line, const char* format, ...) __attribute__((format(printf, 3, 4)));
void OutputPrint(const char* file, int line, const char* format, ...) __attribute__((format(printf, 3, 4)));

#define ASSERT(condition) (static_cast<bool>(condition) || (ReportAssert(__FILE__, __LINE__, #condition), false))
// ASSERT reporting the given text instead of the condition's own spelling, where the report keeps a
// wording of its own (the expectation as stated elsewhere, or a condition the code checks another way).
#define ASSERT_AS(condition, text) (static_cast<bool>(condition) || (ReportAssert(__FILE__, __LINE__, text), false))
#define REPORT_ERROR(format, ...) ReportError(__FILE__, __LINE__, format __VA_OPT__(, ) __VA_ARGS__)
#define OUTPUT_PRINT(format, ...) OutputPrint(__FILE__, __LINE__, format __VA_OPT__(, ) __VA_ARGS__)
