/*
 * Checks how a crash dump is named and what it contains, without a real crash: the tests fill in a
 * siginfo_t by hand, have the dump written into a temporary folder and read it back as parsed
 * text. ScopedPlatformSystems supplies the core systems that naming needs, so the test without it
 * gets no path.
 */
#include "CorePlatform/Posix/MiniDump.h"

#include "Core/Time/SystemTime.h"
#include "Support/MiniDumpText.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedPlatformSystems.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <ucontext.h>
#include <unistd.h>

namespace
{
bool MiniDumpEndsWith(const std::string& text, const std::string& end)
{
    // The size test comes first because the unsigned subtraction would wrap around for a text
    // shorter than its ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}
}

TEST(MiniDumpTest, TheDumpIsNamedAfterTheProductVersionAndProgramFileTime)
{
    OutputCapture capture;
    ScopedPlatformSystems systems;
    FilePath path;
    ASSERT_TRUE(MiniDump::BuildMiniDumpPath(path));

    // Rebuilds the name step by step: program file, its last write time, local time, then
    // "Diagnostics/<product>_v<version>_<stamp>.dmp" in the user folder.
    FilePath program;
    systems.fileSystem.GetAppFullFileName(program);
    uint64_t lastWriteTime = 0;
    ASSERT_TRUE(systems.fileSystem.GetLastWriteTime(lastWriteTime, program));
    SystemTime time;
    systems.timeSystem.FileTimeToLocalTime(lastWriteTime, time);
    const std::string expected = systems.UserFolder("Diagnostics") + "/" + systems.coreApp.GetProductName() + "_v" +
                                 systems.coreApp.GetExeVersion().ToString().GetBuffer() + "_" +
                                 MakeTimeStamp(time).GetBuffer() + ".dmp";
    EXPECT_EQ(std::string(path), expected);

    // Every crash of one program file writes to the same name.
    FilePath again;
    ASSERT_TRUE(MiniDump::BuildMiniDumpPath(again));
    EXPECT_EQ(std::string(again), std::string(path));
    EXPECT_TRUE(capture.IsClean());
}

TEST(MiniDumpTest, WithoutTheCoreSystemsThereIsNoPath)
{
    // Starts with text in the path, so the test also proves that a failed call empties it.
    FilePath path("left over");
    EXPECT_FALSE(MiniDump::BuildMiniDumpPath(path));
    EXPECT_TRUE(path.IsEmpty());
}

TEST(MiniDumpTest, TheDumpHoldsTheSignalRegistersFramesThreadsAndModules)
{
    ScopedPlatformSystems systems;
    const std::string path = systems.folder / "direct.dmp";
    siginfo_t info{};
    info.si_signo = SIGSEGV;
    info.si_code = SEGV_MAPERR;
    info.si_addr = reinterpret_cast<void*>(0xdead0);
    ucontext_t context{};
    // Real registers of this very function, so that there is a valid stack to walk and a known rsp
    // to compare with.
    ASSERT_EQ(getcontext(&context), 0);
    ASSERT_TRUE(MiniDump::WriteDumpFile(path.c_str(), "Kestu 1.2.3.4 /opt/kestu", SIGSEGV, &info, &context));

    const MiniDumpText dump = MiniDumpText::Read(path);
    ASSERT_TRUE(dump.isRead);
    EXPECT_EQ(dump.title, MiniDump::kTitle);
    EXPECT_EQ(dump.fields.at("program"), "Kestu 1.2.3.4 /opt/kestu");
    EXPECT_EQ(dump.fields.at("signal"), "11 SIGSEGV");
    EXPECT_EQ(dump.fields.at("code"), std::to_string(SEGV_MAPERR));
    // The address is padded to 16 hex digits, so 0xdead0 gets eleven leading zeros.
    EXPECT_EQ(dump.fields.at("address"), "0x00000000000dead0");
    EXPECT_EQ(dump.fields.at("process"), std::to_string(getpid()));
    EXPECT_EQ(dump.fields.at("thread"), std::to_string(gettid()));
#if defined(__x86_64__)
    ASSERT_EQ(dump.registers.count("rip"), 1u);
    EXPECT_EQ(dump.registers.at("rsp"), static_cast<uint64_t>(context.uc_mcontext.gregs[REG_RSP]));
#endif
    ASSERT_FALSE(dump.frames.empty());
    // One frame in the test program is enough; the others may lie in system libraries.
    bool inProgram = false;
    for (const MiniDumpText::Frame& frame : dump.frames)
        inProgram = inProgram || MiniDumpEndsWith(frame.module, "/KestuTests");
    EXPECT_TRUE(inProgram);
    EXPECT_FALSE(dump.threads.empty());
    bool programMapped = false;
    for (const std::string& module : dump.modules)
        programMapped = programMapped || MiniDumpEndsWith(module, "/KestuTests");
    EXPECT_TRUE(programMapped);
    EXPECT_TRUE(dump.isComplete);
}

TEST(MiniDumpTest, ASignalWithoutAFaultAddressSaysNone)
{
    ScopedPlatformSystems systems;
    const std::string path = systems.folder / "abort.dmp";
    siginfo_t info{};
    info.si_signo = SIGABRT;
    // Without a context there are no registers to write, yet the dump must still be complete.
    ASSERT_TRUE(MiniDump::WriteDumpFile(path.c_str(), "", SIGABRT, &info, nullptr));
    const MiniDumpText dump = MiniDumpText::Read(path);
    EXPECT_EQ(dump.fields.at("signal"), "6 SIGABRT");
    EXPECT_EQ(dump.fields.at("address"), "none");
    EXPECT_TRUE(dump.registers.empty());
    EXPECT_TRUE(dump.isComplete);
}

TEST(MiniDumpTest, AFaultSignalSentByAnotherProcessHasNoAddress)
{
    ScopedPlatformSystems systems;
    const std::string path = systems.folder / "sent.dmp";
    siginfo_t info{};
    info.si_signo = SIGSEGV;
    info.si_code = SI_USER;
    // On Linux si_pid shares its storage with si_addr. Read as an address, process 4321 would show
    // up as 0x10e1, so the writer has to look at si_code before it trusts the field.
    info.si_pid = 4321;
    ASSERT_TRUE(MiniDump::WriteDumpFile(path.c_str(), "", SIGSEGV, &info, nullptr));
    const MiniDumpText dump = MiniDumpText::Read(path);
    EXPECT_EQ(dump.fields.at("code"), std::to_string(SI_USER));
    EXPECT_EQ(dump.fields.at("address"), "none");
}

TEST(MiniDumpTest, AFileThatCannotBeCreatedFails)
{
    ScopedPlatformSystems systems;
    // The parent folder does not exist, so creating the file fails and the call must answer false.
    const std::string path = systems.folder / "missing-folder/x.dmp";
    siginfo_t info{};
    EXPECT_FALSE(MiniDump::WriteDumpFile(path.c_str(), "", SIGSEGV, &info, nullptr));
}
