// The program's files, folders and paths: opening and closing files, listing,
// creating and deleting folders, splitting and joining paths, the user folder,
// the temporary folder, the program file and the file dialogs. One instance
// exists for the life of the process; code reaches it through g_fileSystem.
// Any thread may use it; a file is used and closed on the thread that opened it.
// Path results are 261-character texts; longer paths are cut and reported.
#pragma once

#include "Core/File/File.h"
#include "Core/String/FixedString.h"

#include <cstdint>

struct SystemTime;
struct FileDialogParams;
template <typename T>
class DynamicVector;

using FilePath = FixedString<261>;

struct FileInfo
{
    FilePath name; // without its folder
    uint32_t size = 0;
    bool isReadOnly = false;
    uint64_t lastWriteTime = 0; // 100 ns units since 1601 UTC
};

class FileSystem
{
public:
    virtual ~FileSystem() = default;

    // Whether the file opens for the access; never changes or leaves a file.
    virtual bool CanOpenFile(const char* path, FileAccess access) = 0;
    // Null, with an error report, when the file does not open. Text files read
    // skip a leading UTF-8 byte-order mark; text files written start with one.
    virtual File* OpenFile(const char* path, FileAccess access, FileTranslation translation) = 0;
    // Closes and destroys the file; null is allowed.
    virtual void CloseFile(File* file) = 0;
    // report: whether a failure to delete is reported. Deletion is refused, and
    // the refusal always reported, for an empty path, the root and anything
    // outside the user and temporary folders.
    virtual bool DeleteFile(const char* path, bool report) = 0;
    // Replaces an existing destination.
    virtual bool CopyFile(const char* source, const char* destination) = 0;
    virtual bool SetReadOnly(const char* path, bool readOnly, bool report) = 0;
    // 0 on success.
    virtual int32_t Rename(const char* oldPath, const char* newPath) = 0;
    // Creates the folder with every missing parent; an existing folder is reported.
    virtual void CreateDirectory(const char* path) = 0;
    // Deletes the folder with its contents, never following symbolic links.
    // Refused for an empty path, the root and anything outside the user and temporary folders.
    virtual void DeleteDirectory(const char* path) = 0;
    // The path may end in a wildcard pattern; the first match decides.
    virtual bool FileExists(const char* path) = 0;
    virtual bool DirectoryExists(const char* path) = 0;
    bool StartsWithDot(const char* path);
    virtual bool GetFileInfo(FileInfo& out, const char* path) = 0;
    // -1, 0 or 1 as a is earlier than, equal to or later than b.
    virtual int32_t CompareFileTimes(uint64_t a, uint64_t b) = 0;
    virtual bool GetLastWriteTime(uint64_t& out, const char* path) = 0;
    // Appends the names of the folder's sub-folders; not recursive.
    virtual void ListDirectories(DynamicVector<FilePath>& out, const char* folder) = 0;
    // Appends the full paths of the files in the folder and all its sub-folders
    // whose extension matches the filter ("*.*" or null: every file).
    virtual void ListFiles(DynamicVector<FilePath>& out, const char* folder, const char* extensionFilter) = 0;
    virtual const char* GetFullPath(FilePath& out, const char* path) = 0;
    // The path operations below work on the text alone, but for a folder starting with a
    // dot, which is taken from the current folder through GetFullPath.
    // folder and extension may be null.
    const char* BuildFullFileName(FilePath& out, const char* folder, const char* fileName, const char* extension);
    const char* GetDirectory(FilePath& out, const char* fileName);
    const char* GetExtension(FilePath& out, const char* fileName);
    const char* RemoveExtension(FilePath& out, const char* fileName);
    const char* GetFileNameNoPath(FilePath& out, const char* fileName);
    const char* GetFileNameNoPathNoExtension(FilePath& out, const char* fileName);
    // "%s_%s%s" of the name, the time stamp and the extension (may be null).
    const char* MakeTimeStampedName(FilePath& out, const char* name, const char* extension, const SystemTime& time);
    const char* CombinePath(FilePath& out, const char* folder, const char* path);
    // The named folder inside the user folder, created when missing.
    virtual const char* GetUserFilePath(FilePath& out, const char* folderName) = 0;
    virtual const char* GetAppFullFileName(FilePath& out) = 0;
    const char* GetAppDirectory(FilePath& out);
    // The named folder inside the system's temporary folder, created when missing.
    virtual const char* GetTempPath(FilePath& out, const char* folderName) = 0;
    // Empty when cancelled.
    virtual const char* ShowOpenFileDialog(FilePath& out, const FileDialogParams& params) = 0;
    virtual const char* ShowSaveFileDialog(FilePath& out, const FileDialogParams& params) = 0;
    virtual const char* ShowFolderDialog(FilePath& out, const FileDialogParams& params) = 0;
    // Opens an existing file or folder with the desktop's default program for it; a relative
    // path is taken inside folder (null or empty: the current folder). False, with an error
    // report, when nothing exists there or the program could not be started.
    virtual bool ShellOpen(const char* file, const char* folder) = 0;
};

extern FileSystem* g_fileSystem;

// "%04d-%02d-%02d_%02d-%02d-%02d" of the year, the month, the day, the hour, the minute and the
// second (2024-03-05_14-03-09): names that carry it sort by time.
FixedString<256> MakeTimeStamp(const SystemTime& time);
