// The crash dialog (the Windows build's dialog resource 131, "Varnholt Games Crash
// Reporter", driven by a 10 ms timer): it shows the minidump's and the copied log's paths,
// takes an e-mail address and notes, packs everything with diagnostics into one zip file,
// the crash bundle, and uploads it to the online service's crash-dump address through an
// upload worker (CurlWorker), showing progress. It runs in the crash-report mode, a process
// of its own started after the crash (CrashReportMode), in a form the platform can show
// (MiniDumpDialogForm). The only global is g_miniDumpDialog.
//
// The bundle is "MiniDump-%s.zip" (%s: the application's time stamp) in the user folder's
// "MiniDumpStaging" folder, with these entries in order, each under its file name and only
// when the file exists: "info.txt" (version, e-mail, the notes whole, the program file and a
// checksum of each folder in the working folder), "dxdiag.txt", the minidump, the log and
// "settings.txt". Only an answer of 200 to 299 counts as sent; any other fails the upload
// with "Failed to Upload Crash Report!".
#pragma once

#include "CorePlatform/Posix/MiniDumpDialogFields.h"
#include "CorePlatform/Posix/SendState.h"

#include <cstdint>

class CrashBundleSources;
class CurlWorker;
class LibZip;
class MiniDumpDialogForm;

class MiniDumpDialog
{
public:
    static constexpr const char* kTitle = "Varnholt Games Crash Reporter";
    static constexpr int32_t kTimerMilliseconds = 10;
    static constexpr const char* kStagingFolder = "MiniDumpStaging";
    static constexpr const char* kFailedToUploadText = "Failed to Upload Crash Report!";

    // Creates the one dialog (asserting "g_miniDumpDialog == NULL"), idle. uploadAddress: the
    // online service's REST base address followed by "minidumps". sources: the caller's, or
    // null for none. The e-mail is kept through the data system's archives when it exists.
    static void Create(const char* uploadAddress, CrashBundleSources* sources);
    // Destroys it; nothing may be under way.
    static void Destroy();

    ~MiniDumpDialog();
    MiniDumpDialog(const MiniDumpDialog&) = delete;
    MiniDumpDialog& operator=(const MiniDumpDialog&) = delete;

    // Runs the dialog over the dump and the copied log until it ends: the form asks for the
    // e-mail and the notes; Send packs and uploads while the form shows the progress; Cancel
    // stops that and asks again; closing the form ends the dialog. Without a form the dialog
    // ends at once, as cancelled. Answers the dialog's result, 0.
    int32_t RunModal(const char* dumpPath, const char* logPath, MiniDumpDialogForm* form);

    // The dialog's messages, as the form or the modal run delivers them.
    // Initialisation: the paths, the saved e-mail, an empty status and progress 0.
    void OnInitDialog(const char* dumpPath, const char* logPath);
    // The Send button: starts sending when idle; cancels (Reset) otherwise.
    void OnSendCommand();
    // Cancel or close: ends the dialog.
    void OnCancelCommand();
    // Every 10 ms: one step of packing or sending.
    void OnTimer();
    // The dialog window goes: whatever is under way is cancelled.
    void OnDestroy();

    MiniDumpDialogFields& GetFields() { return fields; }
    SendState GetSendState() const { return sendState; }
    bool IsEnded() const { return isEnded; }
    // The bundle being built or sent; empty before the first send.
    const char* GetBundlePath() const { return bundlePath; }
    bool IsUploadUnderWay() const { return worker != nullptr; }

    // The sum, with 32-bit wrap-around, over every file in the folder and its sub-folders of
    // the string hash of its name without folder plus its size in bytes.
    static int32_t ComputeDirectoryChecksum(const char* folder);

private:
    MiniDumpDialog(const char* uploadAddress, CrashBundleSources* sources);

    void StartSend();
    void Reset();
    void BuildZip();
    void PollUpload();
    void SaveDialogSettings();
    void LoadDialogSettings();
    void EndDialog(int32_t result);
    void SetStatus(const char* status, int32_t progress);
    void SetProgress(int32_t progress);
    bool WriteInfoFile(const char* path);
    void AddFileIfPresent(const char* path);
    void GetDialogSettingsPath(FixedString<261>& out) const;

    SendState sendState = SendState::None;
    LibZip* zip = nullptr;
    // One upload worker per upload; null while none is made.
    CurlWorker* worker = nullptr;
    int32_t timerDepth = 0;

    MiniDumpDialogFields fields;
    FixedString<1025> uploadAddress;
    CrashBundleSources* sources = nullptr;
    FixedString<261> bundlePath;
    // The form showing the progress during a send; it is told of every status change.
    MiniDumpDialogForm* progressForm = nullptr;
    bool isEnded = false;
    int32_t result = 0;
};

extern MiniDumpDialog* g_miniDumpDialog;
