// The file system on Linux (stands in for the Windows file system). Paths from
// data may use backslashes and another letter case than the files on disk:
// separators are converted, and a path that does not exist as written is looked
// up again one component at a time ignoring case. Results use "/". Listings
// are in name order and never follow symbolic links. Deletion is refused for
// an empty path, the root and anything outside the user and temporary folders.
// The user folder in its usual mode lies under $XDG_DATA_HOME (by default
// ~/.local/share). File dialogs run zenity when it is installed and answer
// "cancelled" otherwise, and always when KESTU_NO_DIALOGS or CI is set.
#pragma once

#include "Core/File/FileSystem.h"

#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

class Pool;

class PosixFileSystem : public FileSystem
{
public:
    static constexpr uint32_t kFilePoolCount = 10;

    // Runs a dialog program with its arguments; true with the program's output
    // when the user chose something, false when cancelled or not shown.
    using DialogRunner = std::function<bool(const std::vector<std::string>& arguments, std::string& output)>;

    PosixFileSystem();
    ~PosixFileSystem() override;
    PosixFileSystem(const PosixFileSystem&) = delete;
    PosixFileSystem& operator=(const PosixFileSystem&) = delete;

    bool CanOpenFile(const char* path, FileAccess access) override;
    File* OpenFile(const char* path, FileAccess access, FileTranslation translation) override;
    void CloseFile(File* file) override;
    bool DeleteFile(const char* path, bool report) override;
    bool CopyFile(const char* source, const char* destination) override;
    bool SetReadOnly(const char* path, bool readOnly, bool report) override;
    int32_t Rename(const char* oldPath, const char* newPath) override;
    void CreateDirectory(const char* path) override;
    void DeleteDirectory(const char* path) override;
    bool FileExists(const char* path) override;
    bool DirectoryExists(const char* path) override;
    bool GetFileInfo(FileInfo& out, const char* path) override;
    int32_t CompareFileTimes(uint64_t a, uint64_t b) override;
    bool GetLastWriteTime(uint64_t& out, const char* path) override;
    void ListDirectories(DynamicVector<FilePath>& out, const char* folder) override;
    void ListFiles(DynamicVector<FilePath>& out, const char* folder, const char* extensionFilter) override;
    const char* GetFullPath(FilePath& out, const char* path) override;
    const char* GetUserFilePath(FilePath& out, const char* folderName) override;
    const char* GetAppFullFileName(FilePath& out) override;
    const char* GetTempPath(FilePath& out, const char* folderName) override;
    const char* ShowOpenFileDialog(FilePath& out, const FileDialogParams& params) override;
    const char* ShowSaveFileDialog(FilePath& out, const FileDialogParams& params) override;
    const char* ShowFolderDialog(FilePath& out, const FileDialogParams& params) override;
    bool ShellOpen(const char* file, const char* folder) override;

    // Null restores the default: zenity when installed and dialogs are allowed.
    void SetDialogRunner(DialogRunner runner);

    // The folder that holds the user folders of mode 3: $XDG_DATA_HOME when it
    // is an absolute path, else ~/.local/share.
    static std::string LocalAppDataFolder();
    // Whether deletion may touch the path; reason says why not.
    bool IsDeletable(const char* path, const char*& reason);
    // The temporary folder of the program's own, the only one below the system's temporary
    // folder that deletion may touch: "Kestu" there.
    static std::string ProgramTempFolder();

private:
    struct ThreadData;

    ThreadData& CallingThreadData();
    std::string UserFolderRoot();
    // The entry deletion of the path would remove, its folders resolved and links among them
    // followed, the entry itself never; false with a reason when it must not be touched.
    bool ResolveDeletable(const char* path, std::string& target, const char*& reason);
    const char* RunFileDialog(FilePath& out, const std::vector<std::string>& arguments);

    std::unordered_map<int32_t, ThreadData*> threadData;
    std::mutex threadDataLock;
    DialogRunner dialogRunner;
};
