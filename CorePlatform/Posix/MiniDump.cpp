#include "CorePlatform/Posix/MiniDump.h"

#include "Core/Time/SystemTime.h"
#include "Core/Time/TimeSystem.h"
#include "Core/Utility/CoreApp.h"
#include "CorePlatform/Posix/SignalSafeWriter.h"

#include <cerrno>
#include <dirent.h>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

namespace
{
// The memory map of the crashing process, read in the handler; far beyond any real map.
constexpr size_t kMapsCapacity = 1 << 20;
char g_mapsText[kMapsCapacity];

struct MapsLine
{
    uint64_t start = 0;
    uint64_t end = 0;
    const char* path = nullptr;
    size_t pathLength = 0;
};

// Reads the line at text (before textEnd) into line; the start of the next line.
const char* ParseMapsLine(const char* text, const char* textEnd, MapsLine& line)
{
    const char* lineEnd = text;
    while (lineEnd < textEnd && *lineEnd != '\n')
        ++lineEnd;
    const char* at = text;
    line.start = SignalSafeWriter::ParseHex(at);
    if (at < lineEnd && *at == '-')
        ++at;
    line.end = SignalSafeWriter::ParseHex(at);
    // Past the permissions, offset, device and inode to the path, which may be missing.
    for (int field = 0; field < 4; ++field)
    {
        while (at < lineEnd && *at == ' ')
            ++at;
        while (at < lineEnd && *at != ' ')
            ++at;
    }
    while (at < lineEnd && *at == ' ')
        ++at;
    line.path = at;
    line.pathLength = static_cast<size_t>(lineEnd - at);
    return lineEnd < textEnd ? lineEnd + 1 : textEnd;
}

size_t ReadWholeFile(const char* path, char* buffer, size_t capacity, bool& isTruncated)
{
    isTruncated = false;
    const int file = open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return 0;
    size_t size = 0;
    while (size < capacity)
    {
        const ssize_t count = read(file, buffer + size, capacity - size);
        if (count > 0)
            size += static_cast<size_t>(count);
        else if (count < 0 && errno == EINTR)
            continue;
        else
            break;
    }
    if (size == capacity)
    {
        char probe = 0;
        isTruncated = read(file, &probe, 1) > 0;
    }
    close(file);
    return size;
}

void WriteFrame(SignalSafeWriter& writer, int32_t index, uint64_t address, const char* maps, size_t mapsSize)
{
    writer.Decimal(index);
    writer.Char(' ');
    writer.Hex(address);
    writer.Char(' ');
    const char* mapsEnd = maps + mapsSize;
    MapsLine found;
    bool isFound = false;
    MapsLine line;
    for (const char* at = maps; at < mapsEnd && !isFound;)
    {
        at = ParseMapsLine(at, mapsEnd, line);
        if (address >= line.start && address < line.end)
        {
            found = line;
            isFound = true;
        }
    }
    if (!isFound)
    {
        writer.Text("[unknown]+");
        writer.ShortHex(address);
        writer.Char('\n');
        return;
    }
    // A file's offsets count from its lowest mapping, where the module is loaded.
    uint64_t base = found.start;
    if (found.pathLength > 0 && found.path[0] == '/')
    {
        for (const char* at = maps; at < mapsEnd;)
        {
            at = ParseMapsLine(at, mapsEnd, line);
            if (line.pathLength == found.pathLength &&
                SignalSafeWriter::AreEqual(line.path, found.path, found.pathLength) && line.start < base)
                base = line.start;
        }
    }
    if (found.pathLength > 0)
        writer.Bytes(found.path, found.pathLength);
    else
        writer.Text("[anonymous]");
    writer.Char('+');
    writer.ShortHex(address - base);
    writer.Char('\n');
}

struct NamedRegister
{
    const char* name;
    uint64_t value;
};

// The registers of the interrupted thread; the count written to registers.
int32_t ReadRegisters(const void* context, NamedRegister* registers)
{
    if (context == nullptr)
        return 0;
    const ucontext_t* user = static_cast<const ucontext_t*>(context);
    int32_t count = 0;
#if defined(__x86_64__)
    const greg_t* g = user->uc_mcontext.gregs;
    const NamedRegister all[] = {
        {"rax", static_cast<uint64_t>(g[REG_RAX])},       {"rbx", static_cast<uint64_t>(g[REG_RBX])},
        {"rcx", static_cast<uint64_t>(g[REG_RCX])},       {"rdx", static_cast<uint64_t>(g[REG_RDX])},
        {"rsi", static_cast<uint64_t>(g[REG_RSI])},       {"rdi", static_cast<uint64_t>(g[REG_RDI])},
        {"rbp", static_cast<uint64_t>(g[REG_RBP])},       {"rsp", static_cast<uint64_t>(g[REG_RSP])},
        {"r8", static_cast<uint64_t>(g[REG_R8])},         {"r9", static_cast<uint64_t>(g[REG_R9])},
        {"r10", static_cast<uint64_t>(g[REG_R10])},       {"r11", static_cast<uint64_t>(g[REG_R11])},
        {"r12", static_cast<uint64_t>(g[REG_R12])},       {"r13", static_cast<uint64_t>(g[REG_R13])},
        {"r14", static_cast<uint64_t>(g[REG_R14])},       {"r15", static_cast<uint64_t>(g[REG_R15])},
        {"rip", static_cast<uint64_t>(g[REG_RIP])},       {"eflags", static_cast<uint64_t>(g[REG_EFL])},
        {"csgsfs", static_cast<uint64_t>(g[REG_CSGSFS])}, {"err", static_cast<uint64_t>(g[REG_ERR])},
        {"trapno", static_cast<uint64_t>(g[REG_TRAPNO])}, {"cr2", static_cast<uint64_t>(g[REG_CR2])},
    };
    for (const NamedRegister& r : all)
        registers[count++] = r;
#elif defined(__aarch64__)
    static constexpr const char* kNames[31] = {
        "x0",  "x1",  "x2",  "x3",  "x4",  "x5",  "x6",  "x7",  "x8",  "x9",  "x10", "x11", "x12", "x13", "x14", "x15",
        "x16", "x17", "x18", "x19", "x20", "x21", "x22", "x23", "x24", "x25", "x26", "x27", "x28", "x29", "x30"};
    for (int i = 0; i < 31; ++i)
        registers[count++] = {kNames[i], user->uc_mcontext.regs[i]};
    registers[count++] = {"sp", user->uc_mcontext.sp};
    registers[count++] = {"pc", user->uc_mcontext.pc};
    registers[count++] = {"pstate", user->uc_mcontext.pstate};
#endif
    return count;
}

uint64_t ReadProgramCounter(const void* context)
{
    if (context == nullptr)
        return 0;
    const ucontext_t* user = static_cast<const ucontext_t*>(context);
#if defined(__x86_64__)
    return static_cast<uint64_t>(user->uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
    return user->uc_mcontext.pc;
#else
    return 0;
#endif
}

bool HasFaultAddress(int signalNumber)
{
    return signalNumber == SIGSEGV || signalNumber == SIGBUS || signalNumber == SIGILL || signalNumber == SIGFPE;
}

void WriteThreads(SignalSafeWriter& writer)
{
    // Two passes over the task folder: the count first, then the threads.
    int32_t count = 0;
    for (int pass = 0; pass < 2; ++pass)
    {
        if (pass == 1)
        {
            writer.Text("threads: ");
            writer.Decimal(count);
            writer.Char('\n');
        }
        const int folder = open("/proc/self/task", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0)
            continue;
        alignas(dirent64) char entries[4096];
        for (;;)
        {
            const ssize_t size = getdents64(folder, entries, sizeof(entries));
            if (size <= 0)
                break;
            for (ssize_t offset = 0; offset < size;)
            {
                const dirent64* entry = reinterpret_cast<const dirent64*>(entries + offset);
                offset += entry->d_reclen;
                if (entry->d_name[0] < '0' || entry->d_name[0] > '9')
                    continue;
                if (pass == 0)
                {
                    ++count;
                    continue;
                }
                char namePath[64] = "/proc/self/task/";
                SignalSafeWriter::Append(namePath, sizeof(namePath), entry->d_name);
                SignalSafeWriter::Append(namePath, sizeof(namePath), "/comm");
                char name[32];
                bool isTruncated = false;
                size_t nameLength = ReadWholeFile(namePath, name, sizeof(name) - 1, isTruncated);
                while (nameLength > 0 && name[nameLength - 1] == '\n')
                    --nameLength;
                writer.Text(entry->d_name);
                writer.Char(' ');
                writer.Bytes(name, nameLength);
                writer.Char('\n');
            }
        }
        close(folder);
    }
}
}

bool MiniDump::BuildMiniDumpPath(FilePath& out)
{
    out.Clear();
    if (g_fileSystem == nullptr || g_timeSystem == nullptr || g_coreApp == nullptr)
        return false;
    FilePath program;
    g_fileSystem->GetAppFullFileName(program);
    uint64_t lastWriteTime = 0;
    g_fileSystem->GetLastWriteTime(lastWriteTime, program);
    SystemTime time;
    g_timeSystem->FileTimeToLocalTime(lastWriteTime, time);
    const FixedString<256> version = g_coreApp->GetExeVersion().ToString();
    const FixedString<261> name("%s_v%s", g_coreApp->GetProductName(), version.GetBuffer());
    FilePath stampedName;
    g_fileSystem->MakeTimeStampedName(stampedName, name, ".dmp", time);
    FilePath folder;
    g_fileSystem->GetUserFilePath(folder, "Diagnostics");
    g_fileSystem->BuildFullFileName(out, folder, stampedName, nullptr);
    return !out.IsEmpty();
}

void MiniDump::Prepare()
{
    void* frames[4];
    backtrace(frames, 4);
}

const char* MiniDump::GetSignalName(int signalNumber)
{
    switch (signalNumber)
    {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGILL:
        return "SIGILL";
    case SIGFPE:
        return "SIGFPE";
    case SIGABRT:
        return "SIGABRT";
    default:
        return "signal";
    }
}

bool MiniDump::WriteDumpFile(const char* path, const char* description, int signalNumber, const siginfo_t* info,
                             const void* context)
{
    const int file = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0)
        return false;
    bool isWritten = false;
    {
        SignalSafeWriter writer(file);
        writer.Text(kTitle);
        writer.Text("\nprogram: ");
        writer.Text(description);
        writer.Text("\nsignal: ");
        writer.Decimal(signalNumber);
        writer.Char(' ');
        writer.Text(GetSignalName(signalNumber));
        writer.Text("\ncode: ");
        writer.Decimal(info != nullptr ? info->si_code : 0);
        writer.Text("\naddress: ");
        // A signal sent by kill or raise (si_code <= 0) carries the sender's process id where the
        // address would be.
        if (info != nullptr && info->si_code > 0 && HasFaultAddress(signalNumber))
            writer.Hex(reinterpret_cast<uintptr_t>(info->si_addr));
        else
            writer.Text("none");
        writer.Text("\nprocess: ");
        writer.Decimal(getpid());
        writer.Text("\nthread: ");
        writer.Decimal(static_cast<int64_t>(syscall(SYS_gettid)));
        writer.Char('\n');

        NamedRegister registers[40];
        const int32_t registerCount = ReadRegisters(context, registers);
        writer.Text("registers: ");
        writer.Decimal(registerCount);
        writer.Char('\n');
        for (int32_t i = 0; i < registerCount; ++i)
        {
            writer.Text(registers[i].name);
            writer.Char(' ');
            writer.Hex(registers[i].value);
            writer.Char('\n');
        }

        bool isMapsTruncated = false;
        const size_t mapsSize = ReadWholeFile("/proc/self/maps", g_mapsText, kMapsCapacity, isMapsTruncated);

        // The unwinder steps through the signal frame to the interrupted code; the frames of
        // this handler are left out by starting at the interrupted program counter.
        void* captured[kMaxFrameCount];
        const int capturedCount = backtrace(captured, kMaxFrameCount);
        const uint64_t programCounter = ReadProgramCounter(context);
        int first = -1;
        for (int i = 0; i < capturedCount && programCounter != 0; ++i)
        {
            if (reinterpret_cast<uintptr_t>(captured[i]) == programCounter)
            {
                first = i;
                break;
            }
        }
        const bool addsProgramCounter = first < 0 && programCounter != 0;
        const int32_t frameCount = (first >= 0 ? capturedCount - first : capturedCount) + (addsProgramCounter ? 1 : 0);
        writer.Text("frames: ");
        writer.Decimal(frameCount);
        writer.Char('\n');
        int32_t index = 0;
        if (addsProgramCounter)
            WriteFrame(writer, index++, programCounter, g_mapsText, mapsSize);
        for (int i = first >= 0 ? first : 0; i < capturedCount; ++i)
            WriteFrame(writer, index++, reinterpret_cast<uintptr_t>(captured[i]), g_mapsText, mapsSize);

        WriteThreads(writer);

        writer.Text("modules:\n");
        writer.Bytes(g_mapsText, mapsSize);
        if (isMapsTruncated)
            writer.Text("(truncated)\n");
        writer.Text("end\n");
        writer.Flush();
        isWritten = !writer.HasFailed();
    }
    if (close(file) != 0)
        isWritten = false;
    return isWritten;
}
