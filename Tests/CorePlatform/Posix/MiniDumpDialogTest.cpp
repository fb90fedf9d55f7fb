/*
 * Drives MiniDumpDialog against a test HTTP server: a dump, a log and the reporter's input are
 * packed into a zip, posted, and the zip the server received is opened and compared. Some tests
 * play the window themselves: OnInitDialog first, OnSendCommand to start or cancel, then OnTimer
 * again and again to move the work forward, and OnDestroy to reset. Others let RunModal run that
 * sequence with a scripted form. The fixture changes state of the whole process, namely the
 * working folder, g_dataSystem and OpenSSL, so TearDown destroys the dialog and then puts these
 * back.
 */
#include "CorePlatform/Posix/MiniDumpDialog.h"

#include "Core/Data/DataSystem.h"
#include "Core/Debug/CrashBundleSources.h"
#include "Core/Type/StringHash.h"
#include "CorePlatform/Curl/OpenSSL.h"
#include "CorePlatform/Posix/MiniDumpDialogForm.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedPlatformSystems.h"
#include "Support/TestHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>
#include <zip.h>

namespace
{
using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The temporary stream closes at the end of the statement, so the bytes have been handed to the
// file when the function returns.
void MiniDumpDialogWriteFile(const std::string& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
}

std::string MiniDumpDialogReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The entries of a zip archive in their stored order, name and content.
std::vector<std::pair<std::string, std::string>> ReadZip(const std::string& path)
{
    std::vector<std::pair<std::string, std::string>> entries;
    int error = 0;
    // The consistency check makes opening fail on a damaged archive. The caller then gets an empty
    // list, which no expected list of entries equals.
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (archive == nullptr)
        return entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i)
    {
        zip_stat_t stat;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
        // The size is that of the uncompressed content, which is what zip_fread delivers, so one
        // read of this length takes the whole entry.
        std::string content(stat.size, '\0');
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        zip_fread(file, content.data(), stat.size);
        zip_fclose(file);
        // The name belongs to the archive, so it is copied into the list before the archive is let
        // go.
        entries.emplace_back(stat.name, content);
    }
    // Discarding closes the archive without writing anything back, which suits one that was only
    // read.
    zip_discard(archive);
    return entries;
}

std::vector<std::string> NamesOf(const std::vector<std::pair<std::string, std::string>>& entries)
{
    std::vector<std::string> names;
    for (const auto& entry : entries)
        names.push_back(entry.first);
    return names;
}

// The diagnostics report and the settings.
class FakeSources : public CrashBundleSources
{
public:
    // Writes a fixed text, so that the dxdiag.txt entry of the bundle can be compared whole. The
    // settings below are handled the same way for settings.txt.
    bool WriteDiagnosticsReport(const char* path) override
    {
        MiniDumpDialogWriteFile(path, "Renderer: software\n");
        return true;
    }
    bool WriteAllSettings(const char* path) override
    {
        MiniDumpDialogWriteFile(path, "Debug\n\traygunIncludeStackTrace\ttrue\n");
        return true;
    }
};

// A form that answers from a script and records what it was shown.
class ScriptedForm : public MiniDumpDialogForm
{
public:
    std::vector<std::function<bool(MiniDumpDialogFields&)>> answers;
    // True lets the run go on and false cancels it. The default never cancels, so a test that says
    // nothing gets a run to the end.
    std::function<bool(const MiniDumpDialogFields&)> onProgress = [](const MiniDumpDialogFields&) { return true; };
    std::vector<std::string> statuses;
    std::vector<int32_t> progresses;
    int askCount = 0;
    int closeCount = 0;

    bool Ask(MiniDumpDialogFields& fields) override
    {
        // The count of calls serves as the index of the answer. When the script has run out, the
        // range check stops before the lookup and the form answers false, as a player who closes
        // it would.
        const size_t index = static_cast<size_t>(askCount++);
        return index < answers.size() && answers[index](fields);
    }
    bool ShowProgress(const MiniDumpDialogFields& fields) override
    {
        // A status is added only when it differs from the last one, so the list shows the changes
        // in order however many ticks each lasted. The progress is recorded on every call.
        if (statuses.empty() || statuses.back() != fields.status.GetBuffer())
            statuses.emplace_back(fields.status.GetBuffer());
        progresses.push_back(fields.progress);
        return onProgress(fields);
    }
    void Close() override { ++closeCount; }
};

class MiniDumpDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        SetupOpenSSL();
        ASSERT_TRUE(server.IsListening());
        g_dataSystem = &dataSystem;
        // A working folder of known folders, for the folder checksums of the info file.
        workingFolder = systems.folder / "game";
        fs::create_directories(workingFolder + "/Data/Maps");
        fs::create_directories(workingFolder + "/Bin");
        MiniDumpDialogWriteFile(workingFolder + "/Data/strings.txt", "abc");
        MiniDumpDialogWriteFile(workingFolder + "/Data/Maps/valley.map", std::string(1000, 'm'));
        MiniDumpDialogWriteFile(workingFolder + "/Bin/tool", "12345");
        // Lies beside the folders and not in one, so the info file the first test expects has no
        // checksum line for it.
        MiniDumpDialogWriteFile(workingFolder + "/readme.txt", "not a folder");
        // Has to be read before the change below, because TearDown returns to it.
        previousWorkingFolder = fs::current_path();
        fs::current_path(workingFolder);

        dumpPath = systems.UserFolder("Diagnostics") + "/Kestu_v1.2.3.4_Jan1_2_3_4.dmp";
        // Bytes that do not compress, so that the upload takes its time.
        dumpContent = "KESTU MINIDUMP 1\n";
        // The fixed seed gives the same 65536 bytes in each run, and unsigned arithmetic wraps by
        // definition. The top byte of the state is used because the low bits of such a generator
        // repeat in short cycles, which would compress.
        uint32_t state = 12345;
        for (int i = 0; i < 64 * 1024; ++i)
        {
            state = state * 1103515245u + 12345u;
            dumpContent += static_cast<char>(state >> 24);
        }
        MiniDumpDialogWriteFile(dumpPath, dumpContent);
        logPath = systems.UserFolder("MiniDumpStaging") + "/log.txt";
        MiniDumpDialogWriteFile(logPath, "[0:00:01] Log Opened\n");
    }

    void TearDown() override
    {
        // The dialog goes first, while the data system, the working folder and OpenSSL are still
        // there for it. The server and the sources are members of the fixture and last longer
        // still.
        MiniDumpDialog::Destroy();
        g_dataSystem = nullptr;
        fs::current_path(previousWorkingFolder);
        TeardownOpenSSL();
    }

    MiniDumpDialog& CreateDialog(const std::string& path, CrashBundleSources* bundleSources)
    {
        // Create leaves its result in g_miniDumpDialog, and the reference returned holds until
        // Destroy. With a dialog already in place, Create keeps that one, so a test that wants a
        // second must destroy the first.
        MiniDumpDialog::Create(server.Url(path).c_str(), bundleSources);
        return *g_miniDumpDialog;
    }

    // Ticks the dialog's timer until the condition holds; false when it did not in time.
    static bool TickUntil(MiniDumpDialog& dialog, const std::function<bool()>& condition)
    {
        const auto end = std::chrono::steady_clock::now() + 15s;
        // The condition is tested before the first tick, so one that already holds costs no tick
        // and leaves the dialog as it was.
        while (!condition())
        {
            if (std::chrono::steady_clock::now() > end)
                return false;
            dialog.OnTimer();
            // Waits as long as the dialog's own timer would, which also gives the upload time to
            // move on between ticks.
            std::this_thread::sleep_for(std::chrono::milliseconds(MiniDumpDialog::kTimerMilliseconds));
        }
        return true;
    }

    // The bundle as the server received it.
    std::vector<std::pair<std::string, std::string>> ReceivedBundle(std::string* fileName = nullptr)
    {
        const std::vector<RecordedHttpRequest> requests = server.Requests();
        // No request, or more than one, gives an empty list, so a bundle sent twice fails the
        // comparison just as a missing one does.
        if (requests.size() != 1)
            return {};
        const std::vector<MultipartPart> parts = ParseMultipartBody(requests[0]);
        if (parts.size() != 1 || parts[0].name != "part1")
            return {};
        if (fileName != nullptr)
            *fileName = parts[0].fileName;
        // ReadZip opens archives by path, so the received bytes go through a file of their own,
        // away from the folder where the dialog builds its bundle.
        const std::string received = systems.folder / "received.zip";
        MiniDumpDialogWriteFile(received, parts[0].content);
        return ReadZip(received);
    }

    static int32_t ExpectedChecksum(const std::vector<std::pair<std::string, size_t>>& files)
    {
        // Addition in 32 unsigned bits wraps without error and does not depend on the order of the
        // files. For Bin the sum is the hash of \"tool\" plus 5.
        uint32_t sum = 0;
        for (const auto& file : files)
            sum += ComputeStringHash(file.first.c_str()) + static_cast<uint32_t>(file.second);
        return static_cast<int32_t>(sum);
    }

    OutputCapture capture;
    ScopedPlatformSystems systems;
    TestHttpServer server;
    DataSystem dataSystem;
    FakeSources sources;
    std::string workingFolder;
    fs::path previousWorkingFolder;
    std::string dumpPath;
    std::string dumpContent;
    std::string logPath;
};
} // namespace

TEST_F(MiniDumpDialogTest, SendingPacksEveryEntryAndUploadsTheBundle)
{
    MiniDumpDialog& dialog = CreateDialog("/api/minidumps", &sources);
    dialog.OnInitDialog(dumpPath.c_str(), logPath.c_str());
    MiniDumpDialogFields& fields = dialog.GetFields();
    EXPECT_EQ(std::string(fields.dumpPath), dumpPath);
    EXPECT_EQ(std::string(fields.logPath), logPath);
    EXPECT_TRUE(fields.email.IsEmpty());
    EXPECT_EQ(fields.progress, 0);

    fields.email = "player@example.org";
    // Notes far beyond a name's length, over several lines, go in whole.
    std::string notes = "It froze when the match began.\nThen:\n";
    for (int i = 0; i < 40; ++i)
        notes += "the minimap flickered and the sound stopped, line " + std::to_string(i) + ".\n";
    fields.notes.Append(notes.c_str());

    dialog.OnSendCommand();
    // Pressing the button leaves the dialog in Packaging with its inputs off and the button turned
    // into Cancel; the rest is left to the timer.
    EXPECT_EQ(dialog.GetSendState(), SendState::Packaging);
    EXPECT_STREQ(fields.status, "Packaging Files");
    EXPECT_EQ(fields.progress, 10);
    EXPECT_FALSE(fields.areInputsEnabled);
    EXPECT_STREQ(fields.sendButtonText, "Cancel");

    // One tick is enough to get from Packaging to an upload under way. The ticks after it follow
    // the upload until the dialog ends by itself.
    dialog.OnTimer();
    EXPECT_EQ(dialog.GetSendState(), SendState::Sending);
    EXPECT_TRUE(dialog.IsUploadUnderWay());
    ASSERT_TRUE(TickUntil(dialog, [&] { return dialog.IsEnded(); }));
    EXPECT_EQ(dialog.GetSendState(), SendState::Sent);

    std::string fileName;
    const std::vector<std::pair<std::string, std::string>> entries = ReceivedBundle(&fileName);
    EXPECT_EQ(server.Requests()[0].target, "/api/minidumps");
    EXPECT_EQ(fileName, std::string("MiniDump-") + systems.coreApp.GetTimeStamp() + ".zip");
    EXPECT_EQ(std::string(dialog.GetBundlePath()),
              systems.UserFolder("MiniDumpStaging") + "/MiniDump-" + systems.coreApp.GetTimeStamp() + ".zip");
    // The order is part of the check. The dump and the log are stored under their bare file names,
    // without the folders they came from.
    ASSERT_EQ(NamesOf(entries), (std::vector<std::string>{"info.txt", "dxdiag.txt", "Kestu_v1.2.3.4_Jan1_2_3_4.dmp",
                                                          "log.txt", "settings.txt"}));
    FilePath program;
    systems.fileSystem.GetAppFullFileName(program);
    // The text is compared whole, so order and line breaks count. Bin stands before Data although
    // SetUp made Data first, and valley.map counts towards Data by its bare name although it lies
    // in Data/Maps. The notes end with a line break of their own, which leaves an empty line
    // before exe.
    const std::string info =
        "version=" + std::string(systems.coreApp.GetExeVersion().ToString().GetBuffer()) +
        "\nemail=player@example.org\nnotes=" + notes + "\nexe=" + program.GetBuffer() +
        "\ndirChecksum(Bin)=" + std::to_string(ExpectedChecksum({{"tool", 5}})) +
        "\ndirChecksum(Data)=" + std::to_string(ExpectedChecksum({{"strings.txt", 3}, {"valley.map", 1000}})) + "\n";
    EXPECT_EQ(entries[0].second, info);
    EXPECT_EQ(entries[1].second, "Renderer: software\n");
    EXPECT_EQ(entries[2].second, dumpContent);
    EXPECT_EQ(entries[3].second, "[0:00:01] Log Opened\n");
    EXPECT_EQ(entries[4].second, "Debug\n\traygunIncludeStackTrace\ttrue\n");

    // Ending the dialog does not reset it: the state is still Sent until OnDestroy brings it back
    // to None.
    dialog.OnDestroy();
    EXPECT_EQ(dialog.GetSendState(), SendState::None);
    EXPECT_FALSE(dialog.IsUploadUnderWay());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(MiniDumpDialogTest, TheEmailTypedOnceIsOfferedAgain)
{
    {
        MiniDumpDialog& dialog = CreateDialog("/api/minidumps", &sources);
        dialog.OnInitDialog(dumpPath.c_str(), logPath.c_str());
        dialog.GetFields().email = "returning@example.org";
        dialog.OnSendCommand();
        dialog.OnTimer();
        // The second press cancels, and the address is kept all the same: storing it does not
        // depend on a report that went through.
        dialog.OnSendCommand();
        EXPECT_EQ(dialog.GetSendState(), SendState::None);
        MiniDumpDialog::Destroy();
    }
    // A text archive of version 0 with the one string.
    const std::string settings =
        MiniDumpDialogReadFile(systems.UserFolder("MiniDumpSettings") + "/MiniDumpDialogSettings.txt");
    // The file must begin with the UTF-8 byte order mark and the TXT line. In the literal the last
    // escape ends before the T, which is no hexadecimal digit.
    EXPECT_EQ(settings.rfind("\xEF\xBB\xBFTXT\r\n", 0), 0u) << settings;
    EXPECT_NE(settings.find("versionNumber"), std::string::npos) << settings;
    EXPECT_NE(settings.find("email"), std::string::npos) << settings;
    EXPECT_NE(settings.find("\"returning@example.org\""), std::string::npos) << settings;

    // The first dialog is gone, so the address shown by this one can only come from the settings
    // file.
    MiniDumpDialog& next = CreateDialog("/api/minidumps", &sources);
    next.OnInitDialog(dumpPath.c_str(), logPath.c_str());
    EXPECT_STREQ(next.GetFields().email, "returning@example.org");
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(MiniDumpDialogTest, WithoutTheDataSystemNoEmailIsKept)
{
    // Cleared before the dialog is created, so the whole run sees no data system. TearDown merely
    // sets the pointer to null again.
    g_dataSystem = nullptr;
    MiniDumpDialog& dialog = CreateDialog("/api/minidumps", &sources);
    dialog.OnInitDialog(dumpPath.c_str(), logPath.c_str());
    dialog.GetFields().email = "forgotten@example.org";
    dialog.OnSendCommand();
    dialog.OnTimer();
    dialog.OnSendCommand();
    // The same press, tick and press leave a settings file behind in the test above, where a data
    // system is present.
    EXPECT_FALSE(fs::exists(systems.UserFolder("MiniDumpSettings") + "/MiniDumpDialogSettings.txt"));
    dialog.OnInitDialog(dumpPath.c_str(), logPath.c_str());
    // What was typed stays in the field, but nothing was read back.
    EXPECT_STREQ(dialog.GetFields().email, "forgotten@example.org");
}

TEST_F(MiniDumpDialogTest, AFailedUploadIsShownUntilCancelled)
{
    MiniDumpDialog& dialog = CreateDialog("/status/500", &sources);
    dialog.OnInitDialog(dumpPath.c_str(), logPath.c_str());
    dialog.OnSendCommand();
    ASSERT_TRUE(TickUntil(
        dialog, [&] { return AreStringsEqual(dialog.GetFields().status, MiniDumpDialog::kFailedToUploadText); }));
    EXPECT_EQ(server.RequestCount(), 1u);
    // The failure stays: the dialog neither ends nor counts the report as sent.
    for (int i = 0; i < 5; ++i)
        dialog.OnTimer();
    // A refused upload shows in the status text and not in the state, which remains Sending.
    // Failed is the state of a bundle that could not be made, so code that looks for failures has
    // to tell the two apart.
    EXPECT_EQ(dialog.GetSendState(), SendState::Sending);
    EXPECT_FALSE(dialog.IsEnded());
    EXPECT_STREQ(dialog.GetFields().status, MiniDumpDialog::kFailedToUploadText);

    // The button still means Cancel here. Pressing it restores the form to how it was before
    // sending: empty status, progress 0, inputs on and the text Send.
    dialog.OnSendCommand();
    EXPECT_EQ(dialog.GetSendState(), SendState::None);
    EXPECT_TRUE(dialog.GetFields().status.IsEmpty());
    EXPECT_EQ(dialog.GetFields().progress, 0);
    EXPECT_TRUE(dialog.GetFields().areInputsEnabled);
    EXPECT_STREQ(dialog.GetFields().sendButtonText, "Send");
    EXPECT_FALSE(dialog.IsUploadUnderWay());
}

TEST_F(MiniDumpDialogTest, PressingSendTwiceQuicklyCancels)
{
    MiniDumpDialog& dialog = CreateDialog("/api/minidumps", &sources);
    dialog.OnInitDialog(dumpPath.c_str(), logPath.c_str());
    dialog.OnSendCommand();
    // With the dialog already in Packaging the same command cancels instead of starting a second
    // attempt.
    dialog.OnSendCommand();
    EXPECT_EQ(dialog.GetSendState(), SendState::None);
    // Further ticks show that no packing step was left pending: the state stays None and no
    // request reaches the server.
    for (int i = 0; i < 3; ++i)
        dialog.OnTimer();
    EXPECT_EQ(dialog.GetSendState(), SendState::None);
    EXPECT_EQ(server.StartedCount(), 0u);
}

TEST_F(MiniDumpDialogTest, ClosingDuringTheUploadCancelsItAndWaits)
{
    server.SetSlowPace(5s, 512, 20ms);
    MiniDumpDialog& dialog = CreateDialog("/slow", &sources);
    dialog.OnInitDialog(dumpPath.c_str(), logPath.c_str());
    dialog.OnSendCommand();
    // Both conditions are needed for the cancel to fall within the upload: the server has begun to
    // take the request, and the dialog's progress has reached 50.
    ASSERT_TRUE(TickUntil(dialog, [&] { return server.StartedCount() == 1 && dialog.GetFields().progress >= 50; }));
    EXPECT_LE(dialog.GetFields().progress, 100);
    EXPECT_EQ(dialog.GetSendState(), SendState::Sending);

    dialog.OnCancelCommand();
    EXPECT_TRUE(dialog.IsEnded());
    // Times OnDestroy alone, which has to stop the running upload and not merely hide it. The
    // limit of 4 s lies below the 5 s given to SetSlowPace.
    const auto start = std::chrono::steady_clock::now();
    dialog.OnDestroy();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
    EXPECT_EQ(dialog.GetSendState(), SendState::None);
    EXPECT_FALSE(dialog.IsUploadUnderWay());
    // The server had started on one request, yet none counts as received, so the upload was broken
    // off and not finished in the background.
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(MiniDumpDialogTest, MissingFilesAreLeftOut)
{
    // Without the dump and without sources, three of the five entries drop out: the dump,
    // dxdiag.txt and settings.txt. The info file and the log remain, and the report is still sent.
    fs::remove(dumpPath);
    MiniDumpDialog& dialog = CreateDialog("/api/minidumps", nullptr);
    dialog.OnInitDialog(dumpPath.c_str(), logPath.c_str());
    dialog.OnSendCommand();
    ASSERT_TRUE(TickUntil(dialog, [&] { return dialog.IsEnded(); }));
    EXPECT_EQ(NamesOf(ReceivedBundle()), (std::vector<std::string>{"info.txt", "log.txt"}));

    // After OnDestroy the same dialog can be opened again. The empty path has to replace the one
    // kept from the first opening.
    dialog.OnDestroy();
    dialog.OnInitDialog("", logPath.c_str());
    EXPECT_TRUE(dialog.GetFields().dumpPath.IsEmpty());
}

TEST_F(MiniDumpDialogTest, AZipThatCannotBeMadeFailsTheAttempt)
{
    MiniDumpDialog& dialog = CreateDialog("/api/minidumps", &sources);
    // A folder where the bundle would go.
    fs::create_directories(systems.UserFolder("MiniDumpStaging") + "/MiniDump-" + systems.coreApp.GetTimeStamp() +
                           ".zip");
    dialog.OnInitDialog(dumpPath.c_str(), logPath.c_str());
    dialog.OnSendCommand();
    dialog.OnTimer();
    EXPECT_EQ(dialog.GetSendState(), SendState::Failed);
    EXPECT_STREQ(dialog.GetFields().status, "Failed to create zip!");
    // Progress goes to 100 on failure as well, so a full bar does not mean that the report was
    // sent.
    EXPECT_EQ(dialog.GetFields().progress, 100);
    EXPECT_FALSE(dialog.IsUploadUnderWay());
    EXPECT_FALSE(capture.Errors().empty());
    // Failed is a resting state: another tick neither tries again nor ends the dialog, and
    // OnDestroy is what clears it.
    dialog.OnTimer();
    EXPECT_EQ(dialog.GetSendState(), SendState::Failed);
    dialog.OnDestroy();
    EXPECT_EQ(dialog.GetSendState(), SendState::None);
    EXPECT_EQ(server.StartedCount(), 0u);
}

TEST_F(MiniDumpDialogTest, TheModalRunAsksSendsShowsProgressAndEnds)
{
    MiniDumpDialog& dialog = CreateDialog("/api/minidumps", &sources);
    ScriptedForm form;
    // The form writes straight into the dialog's fields, as typing would, and returning true asks
    // for the report to be sent.
    form.answers.push_back([](MiniDumpDialogFields& fields) {
        fields.email = "form@example.org";
        fields.notes.Append("typed in the form");
        return true;
    });
    // The result is 0 here and also, in the tests below, after a cancel and without a form, so it
    // does not tell whether a report went out.
    EXPECT_EQ(dialog.RunModal(dumpPath.c_str(), logPath.c_str(), &form), 0);
    EXPECT_EQ(form.askCount, 1);
    EXPECT_EQ(form.closeCount, 1);
    EXPECT_TRUE(dialog.IsEnded());
    // RunModal cleans up before it returns: the state is None again and no longer Sent, although
    // IsEnded still holds.
    EXPECT_EQ(dialog.GetSendState(), SendState::None);
    EXPECT_EQ(form.statuses, (std::vector<std::string>{"Packaging Files",
                                                       "Collecting DirectX Diagnostics. Please wait as this may take a "
                                                       "minute.",
                                                       "Collecting Game Settings", "Sending zip to server"}));
    const std::vector<std::pair<std::string, std::string>> entries = ReceivedBundle();
    ASSERT_FALSE(entries.empty());
    EXPECT_NE(entries[0].second.find("email=form@example.org\nnotes=typed in the form\n"), std::string::npos);
}

TEST_F(MiniDumpDialogTest, CancellingTheProgressGoesBackToTheForm)
{
    MiniDumpDialog& dialog = CreateDialog("/status/503", &sources);
    ScriptedForm form;
    form.answers.push_back([](MiniDumpDialogFields&) { return true; });
    // This second answer is a check as well. With the inputs on it is false and the run ends; with
    // them still off it would be true, a second report would go out, and the request count of 1
    // below would fail.
    form.answers.push_back([](MiniDumpDialogFields& fields) {
        // Back in the form, the fields take input again.
        return !fields.areInputsEnabled;
    });
    // Returns false once the failure text appears. That cancels the attempt and makes RunModal ask
    // again, which is why the form is asked twice.
    form.onProgress = [](const MiniDumpDialogFields& fields) {
        return !AreStringsEqual(fields.status, MiniDumpDialog::kFailedToUploadText);
    };
    EXPECT_EQ(dialog.RunModal(dumpPath.c_str(), logPath.c_str(), &form), 0);
    EXPECT_EQ(form.askCount, 2);
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(dialog.GetSendState(), SendState::None);
    EXPECT_FALSE(dialog.IsUploadUnderWay());
}

TEST_F(MiniDumpDialogTest, WithoutAFormTheDialogEndsAsCancelled)
{
    MiniDumpDialog& dialog = CreateDialog("/api/minidumps", &sources);
    // With nobody to ask, the run ends at once as a cancel would, and nothing is sent without
    // consent.
    EXPECT_EQ(dialog.RunModal(dumpPath.c_str(), logPath.c_str(), nullptr), 0);
    EXPECT_TRUE(dialog.IsEnded());
    EXPECT_EQ(dialog.GetSendState(), SendState::None);
    EXPECT_EQ(server.StartedCount(), 0u);
}

TEST_F(MiniDumpDialogTest, OnlyOneDialogExists)
{
    CreateDialog("/api/minidumps", &sources);
    MiniDumpDialog* first = g_miniDumpDialog;
    // The second call changes nothing but raises the assert, which the capture records as text so
    // that the test can go on and compare it.
    MiniDumpDialog::Create("elsewhere", nullptr);
    EXPECT_EQ(g_miniDumpDialog, first);
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"g_miniDumpDialog == NULL"}));
}

TEST_F(MiniDumpDialogTest, TheFolderChecksumSumsNameHashesAndSizes)
{
    // The name is relative and is found through the working folder set in SetUp. Files in
    // subfolders count by their bare names, while the folder Maps adds nothing of its own.
    EXPECT_EQ(MiniDumpDialog::ComputeDirectoryChecksum("Data"),
              ExpectedChecksum({{"strings.txt", 3}, {"valley.map", 1000}}));
    EXPECT_EQ(MiniDumpDialog::ComputeDirectoryChecksum("Bin"), ExpectedChecksum({{"tool", 5}}));
    // A folder without files leaves the sum at its starting value of 0.
    fs::create_directories("Empty");
    EXPECT_EQ(MiniDumpDialog::ComputeDirectoryChecksum("Empty"), 0);
}
