/*
 * Runs the crash dialog as a small state machine over one set of fields, which the form edits and
 * the status calls update. RunModal asks the form for input, then ticks OnTimer until the send
 * ends or is cancelled. One tick packs the whole bundle, later ticks poll the upload worker, and a
 * last one ends the dialog after success. Reset is the common way back to idle: it stops and
 * deletes the worker, drops an open zip and enables the inputs again. It must have run before the
 * dialog is destroyed, which RunModal ensures through OnDestroy.
 */
#include "CorePlatform/Posix/MiniDumpDialog.h"

#include "Core/Archive/Archive.h"
#include "Core/Data/DataSystem.h"
#include "Core/Debug/CrashBundleSources.h"
#include "Core/File/FileSystem.h"
#include "Core/String/StringLib.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/StringHash.h"
#include "Core/Utility/CoreApp.h"
#include "Core/Utility/Output.h"
#include "CorePlatform/Curl/CurlWorker.h"
#include "CorePlatform/Posix/MiniDumpDialogForm.h"
#include "CorePlatform/Posix/MiniDumpDialogSettings.h"
#include "CorePlatform/Zip/LibZip.h"

#include <chrono>
#include <thread>

MiniDumpDialog* g_miniDumpDialog = nullptr;

// A second call leaves the existing dialog in place. The sources are only borrowed: nothing here
// deletes them, so they must stay alive for as long as a bundle can be built.
void MiniDumpDialog::Create(const char* uploadAddress, CrashBundleSources* sources)
{
    if (!ASSERT(g_miniDumpDialog == NULL))
        return;
    g_miniDumpDialog = new MiniDumpDialog(uploadAddress, sources);
}

void MiniDumpDialog::Destroy()
{
    delete g_miniDumpDialog;
    g_miniDumpDialog = nullptr;
}

MiniDumpDialog::MiniDumpDialog(const char* address, CrashBundleSources* bundleSources)
    : uploadAddress(address != nullptr ? address : "")
    , sources(bundleSources)
{
    fields.sendButtonText = "Send";
}

MiniDumpDialog::~MiniDumpDialog()
{
    // Both hold after RunModal, whose last step is a Reset.
    ASSERT(sendState == SendState::None);
    ASSERT(zip == NULL);
    delete worker;
    worker = nullptr;
}

// The loop has two levels: the outer one asks for input, the inner one drives a single send.
// Cancelling a send returns to the outer loop with the e-mail and notes still in the fields, while
// closing the form ends both.
int32_t MiniDumpDialog::RunModal(const char* dumpPath, const char* logPath, MiniDumpDialogForm* form)
{
    OnInitDialog(dumpPath, logPath);
    if (form == nullptr)
    {
        OUTPUT_PRINT("Crash report not sent: no dialog can be shown here; taken as cancelled.");
        OnCancelCommand();
    }
    // Without a form the cancel above has already set isEnded, so the body never runs with a null
    // form.
    while (!isEnded)
    {
        if (!form->Ask(fields))
        {
            OnCancelCommand();
            break;
        }
        // Set before the send starts, so that the form already receives the first status,
        // "Packaging Files".
        progressForm = form;
        OnSendCommand();
        // A failed send keeps a state other than None, so its message stays on show here until the
        // user presses Cancel.
        while (!isEnded && sendState != SendState::None)
        {
            OnTimer();
            if (isEnded)
                break;
            // The form's Cancel is the dialog's Send button reading "Cancel": back to the form.
            if (!form->ShowProgress(fields))
            {
                OnSendCommand();
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(kTimerMilliseconds));
        }
        progressForm = nullptr;
    }
    if (form != nullptr)
        form->Close();
    // Runs after progressForm is cleared, so the status changes made by this last Reset no longer
    // reach the closed form.
    OnDestroy();
    return result;
}

void MiniDumpDialog::OnInitDialog(const char* dumpPath, const char* logPath)
{
    ASSERT(g_miniDumpDialog != NULL);
    isEnded = false;
    result = 0;
    fields.dumpPath = dumpPath != nullptr ? dumpPath : "";
    fields.logPath = logPath != nullptr ? logPath : "";
    // The notes belong to one crash and start empty; the e-mail is replaced only if a saved one
    // can be loaded.
    fields.notes.Clear();
    LoadDialogSettings();
    SetStatus("", 0);
}

// One button serves both purposes: any state but None, including Failed and Sent, counts as under
// way and is reset.
void MiniDumpDialog::OnSendCommand()
{
    ASSERT(g_miniDumpDialog != NULL);
    if (sendState == SendState::None)
        StartSend();
    else
        Reset();
}

void MiniDumpDialog::OnCancelCommand()
{
    ASSERT(g_miniDumpDialog != NULL);
    EndDialog(0);
}

void MiniDumpDialog::OnDestroy()
{
    ASSERT(g_miniDumpDialog != NULL);
    Reset();
}

void MiniDumpDialog::OnTimer()
{
    ASSERT(g_miniDumpDialog != NULL);
    // A step may show a box or run long and let further ticks through: one step at a time.
    ++timerDepth;
    if (timerDepth == 1)
    {
        switch (sendState)
        {
        case SendState::Packaging:
            // Saved before packing, so the address is remembered even if the zip or the upload
            // then fails.
            SaveDialogSettings();
            BuildZip();
            break;
        case SendState::Sending:
            PollUpload();
            break;
        case SendState::Sent:
            // Success is noticed one tick after PollUpload sets Sent.
            EndDialog(0);
            break;
        default:
            break;
        }
    }
    --timerDepth;
}

// Only marks the end. RunModal leaves its loops on seeing the flag and does the cleaning up
// afterwards.
void MiniDumpDialog::EndDialog(int32_t value)
{
    isEnded = true;
    result = value;
}

void MiniDumpDialog::SetStatus(const char* status, int32_t progress)
{
    fields.status = status;
    SetProgress(progress);
}

void MiniDumpDialog::SetProgress(int32_t progress)
{
    fields.progress = progress;
    // The form's answer is not used here; RunModal's own ShowProgress call is the one that acts on
    // Cancel.
    if (progressForm != nullptr)
        progressForm->ShowProgress(fields);
}

// Does no packing itself: it sets the state and the texts, and the next tick builds the zip.
void MiniDumpDialog::StartSend()
{
    sendState = SendState::Packaging;
    fields.areInputsEnabled = false;
    fields.sendButtonText = "Cancel";
    SetStatus("Packaging Files", 10);
}

// Works from any state, and calling it when idle does no harm. With an upload running it blocks
// until the worker reports Finished, because the worker is deleted straight afterwards.
void MiniDumpDialog::Reset()
{
    if (worker != nullptr)
    {
        CurlWorkerStatus status = worker->GetStatus();
        if (status.state != CurlWorkerState::None && status.state != CurlWorkerState::Finished)
        {
            worker->Cancel();
            SetStatus("Cancelling file upload.", fields.progress);
            while (worker->GetStatus().state != CurlWorkerState::Finished)
            {
                std::this_thread::yield();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        // A worker does one job: the next send makes a new one.
        delete worker;
        worker = nullptr;
    }
    sendState = SendState::None;
    SetStatus("", 0);
    fields.areInputsEnabled = true;
    if (zip != nullptr)
        LibZip::Destroy(zip);
    zip = nullptr;
    fields.sendButtonText = "Send";
}

// An empty path means there is no file system; saving and loading both test for it before going
// on.
void MiniDumpDialog::GetDialogSettingsPath(FixedString<261>& out) const
{
    out.Clear();
    if (g_fileSystem == nullptr)
        return;
    FilePath folder;
    g_fileSystem->GetUserFilePath(folder, MiniDumpDialogSettings::kFolder);
    g_fileSystem->BuildFullFileName(out, folder, MiniDumpDialogSettings::kFileName, MiniDumpDialogSettings::kExtension);
}

void MiniDumpDialog::SaveDialogSettings()
{
    FilePath path;
    GetDialogSettingsPath(path);
    if (g_dataSystem == nullptr || path.IsEmpty())
        return;
    MiniDumpDialogSettings settings;
    settings.email = fields.email;
    Archive* archive = g_dataSystem->OpenArchiveToWrite(g_dataSystem->OpenFileStreamToWrite(path), ArchiveFormat::Text,
                                                        false, MiniDumpDialogSettings::kVersionNumber);
    // Failing to save is not reported and does not stop the send; the address is just not offered
    // next time.
    if (archive == nullptr)
        return;
    settings.Write(*archive);
    g_dataSystem->CloseArchive(archive);
}

void MiniDumpDialog::LoadDialogSettings()
{
    FilePath path;
    GetDialogSettingsPath(path);
    // The order matters: the path is empty when g_fileSystem is null, so FileExists is reached
    // only with a file system.
    if (g_dataSystem == nullptr || path.IsEmpty() || !g_fileSystem->FileExists(path))
        return;
    // The crash-report mode keeps no floating-point mode of its own to verify.
    Archive* archive = g_dataSystem->OpenArchiveToRead(g_dataSystem->OpenFileStreamToRead(path), false,
                                                       MiniDumpDialogSettings::kVersionNumber, false);
    if (archive == nullptr)
        return;
    MiniDumpDialogSettings settings;
    settings.Read(*archive);
    g_dataSystem->CloseArchive(archive, true, false);
    fields.email = settings.email;
}

int32_t MiniDumpDialog::ComputeDirectoryChecksum(const char* folder)
{
    if (g_fileSystem == nullptr)
        return 0;
    DynamicVector<FilePath> files;
    g_fileSystem->ListFiles(files, folder, nullptr);
    // Addition makes the result independent of the order in which files are listed. The sum is
    // unsigned so that overflow wraps: a total of 4294967295 is returned as -1.
    uint32_t checksum = 0;
    for (const FilePath& file : files)
    {
        FileInfo info;
        // A file whose details cannot be read adds nothing to the sum.
        if (!g_fileSystem->GetFileInfo(info, file))
            continue;
        checksum += ComputeStringHash(info.name) + info.size;
    }
    return static_cast<int32_t>(checksum);
}

bool MiniDumpDialog::WriteInfoFile(const char* path)
{
    // Binary, so that the lines end as written and no byte-order mark comes first.
    File* file = g_fileSystem->OpenFile(path, FileAccess::Write, FileTranslation::Binary);
    if (file == nullptr)
        return false;
    // Each line is formatted in a fixed-size string, which suits short values; the notes bypass it
    // and are written directly.
    const auto writeLine = [file](const char* format, const char* name, const char* value) {
        const FixedString<Output::kMessageCapacity> line(format, name, value);
        file->WriteBytes(line.GetBuffer(), line.Length());
    };
    ExeVersion version;
    if (g_coreApp != nullptr)
        version = g_coreApp->GetExeVersion();
    writeLine("%s=%s\n", "version", version.ToString());
    writeLine("%s=%s\n", "email", fields.email);
    // The notes go in whole: the user's account of the crash is the point of sending it.
    file->WriteBytes("notes=", GetStringLength("notes="));
    file->WriteBytes(fields.notes.GetBuffer(), fields.notes.Length());
    file->WriteBytes("\n", 1);
    FilePath program;
    writeLine("%s=%s\n", "exe", g_fileSystem->GetAppFullFileName(program));
    DynamicVector<FilePath> folders;
    // Lists the folders of the current working directory, so the checksums describe the game only
    // if the process was started in its folder.
    g_fileSystem->ListDirectories(folders, ".");
    for (const FilePath& folder : folders)
    {
        FilePath folderPath;
        g_fileSystem->CombinePath(folderPath, ".", folder);
        const FixedString<32> checksum("%d", ComputeDirectoryChecksum(folderPath));
        writeLine("dirChecksum(%s)=%s\n", folder, checksum);
    }
    g_fileSystem->CloseFile(file);
    return true;
}

// Needs an open zip. A missing file or empty path is skipped without an error, so a crash without
// a dump or log still yields a bundle. Entries carry the bare file name.
void MiniDumpDialog::AddFileIfPresent(const char* path)
{
    if (path == nullptr || path[0] == '\0' || !g_fileSystem->FileExists(path))
        return;
    FilePath name;
    g_fileSystem->GetFileNameNoPath(name, path);
    zip->AddFile(name, path);
}

// Does all the packing within one tick, reporting progress between the steps. It ends in Sending
// with a worker queued, or in Failed with no worker.
void MiniDumpDialog::BuildZip()
{
    FilePath stagingFolder;
    g_fileSystem->GetUserFilePath(stagingFolder, kStagingFolder);
    const FixedString<261> zipName("MiniDump-%s.zip", g_coreApp != nullptr ? g_coreApp->GetTimeStamp() : "");
    g_fileSystem->BuildFullFileName(bundlePath, stagingFolder, zipName, nullptr);
    ASSERT(zip == NULL);
    zip = LibZip::Create(bundlePath, FileAccess::Write);
    if (zip == nullptr)
    {
        // Failed is not None, so the button still reads "Cancel" and pressing it resets the dialog
        // for another try.
        sendState = SendState::Failed;
        SetStatus("Failed to create zip!", 100);
        return;
    }

    FilePath infoPath;
    g_fileSystem->BuildFullFileName(infoPath, stagingFolder, "info.txt", nullptr);
    // Added only if written in this run, so an info.txt left from an earlier crash is not packed
    // in its place.
    if (WriteInfoFile(infoPath))
        AddFileIfPresent(infoPath);

    SetStatus("Collecting DirectX Diagnostics. Please wait as this may take a minute.", 15);
    FilePath diagnosticsPath;
    g_fileSystem->BuildFullFileName(diagnosticsPath, stagingFolder, "dxdiag.txt", nullptr);
    // A report left from an earlier crash must not stand in for this one's.
    if (g_fileSystem->FileExists(diagnosticsPath))
        g_fileSystem->DeleteFile(diagnosticsPath, false);
    // Without sources no report is written, and since the old one was deleted the entry is left
    // out.
    if (sources != nullptr)
        sources->WriteDiagnosticsReport(diagnosticsPath);
    AddFileIfPresent(diagnosticsPath);

    AddFileIfPresent(fields.dumpPath);
    AddFileIfPresent(fields.logPath);

    SetStatus("Collecting Game Settings", 25);
    FilePath settingsPath;
    g_fileSystem->BuildFullFileName(settingsPath, stagingFolder, "settings.txt", nullptr);
    // Deleted first for the same reason as the diagnostics report.
    if (g_fileSystem->FileExists(settingsPath))
        g_fileSystem->DeleteFile(settingsPath, false);
    if (sources != nullptr)
        sources->WriteAllSettings(settingsPath);
    AddFileIfPresent(settingsPath);

    SetStatus("Sending zip to server", 34);
    // The zip is closed before the bundle is looked for and handed to the worker, so neither meets
    // an archive still being built.
    LibZip::Destroy(zip);
    zip = nullptr;
    if (!g_fileSystem->FileExists(bundlePath))
    {
        sendState = SendState::Failed;
        SetStatus("Failed to create zip!", 100);
        return;
    }

    // Owned by the dialog from here on; Reset deletes it.
    worker = new CurlWorker();
    worker->EnableDebugOutput();
    worker->QueueUpload(uploadAddress, bundlePath);
    sendState = SendState::Sending;
}

void MiniDumpDialog::PollUpload()
{
    if (!ASSERT(worker != NULL))
        return;
    const CurlWorkerStatus status = worker->GetStatus();
    switch (status.state)
    {
    case CurlWorkerState::Queued:
    case CurlWorkerState::Cancelling:
        break;
    case CurlWorkerState::Running:
    {
        // The total can be zero, for instance before it is known; the fraction is then 0 and the
        // bar stands at 50.
        const double fraction = status.uploadTotal > 0.0 ? status.uploadDone / status.uploadTotal : 0.0;
        // The whole percent, the fraction cut toward zero.
        SetProgress(static_cast<int32_t>(50.0 + 50.0 * fraction));
        break;
    }
    // After a failure the state remains Sending, so each later tick comes back here and sets the
    // same text at the same progress.
    default:
        // Finished: a failure stays on show until the user cancels or closes the dialog.
        if (status.result != CurlWorkerResult::Succeeded)
            SetStatus(kFailedToUploadText, fields.progress);
        else
            sendState = SendState::Sent;
        break;
    }
}
