/*
 * Maps paths onto entries of a case-sensitive disk, then opens, lists, copies, renames and deletes
 * them. Most operations start with ResolvePath, and the deleting calls go through
 * ResolveDeletable, which admits only targets below the user folder or the program's own temporary
 * folder. File objects live in per-thread pools: OpenFile builds one in the calling thread's pool
 * and CloseFile destroys it and gives the slot back. User and temporary folders are put together
 * from the environment and g_userFilePathInfo, their missing levels created on request. File
 * dialogs run through zenity unless a runner was set.
 */
#include "CorePlatform/Posix/PosixFileSystem.h"

#include "Core/File/FileDialogParams.h"
#include "Core/File/FilePathText.h"
#include "Core/File/UserFilePathInfo.h"
#include "Core/Time/SystemTime.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/Pool.h"
#include "Core/Utility/Output.h"
#include "CorePlatform/Posix/PosixFile.h"
#include "CorePlatform/Posix/PosixThreadSystem.h"
#include "CorePlatform/Posix/PosixTimeSystem.h"
#include "CorePlatform/Posix/ZenityProcess.h"
#include "CorePlatform/Sdl/SdlDesktopOpener.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fnmatch.h>
#include <new>
#include <pwd.h>
#include <spawn.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

// Each thread takes its files from a pool of its own, so opening needs no lock.
struct PosixFileSystem::ThreadData
{
    ThreadData()
        : filePool("WinFilePool", true)
    {
        // Slots are sized for PosixFile because OpenFile constructs the object in place in one of
        // them.
        filePool.Setup(sizeof(PosixFile), kFilePoolCount);
    }
    ~ThreadData() { filePool.Teardown(); }

    Pool filePool;
};

namespace
{
bool HasWildcard(const std::string& text)
{
    return text.find_first_of("*?") != std::string::npos;
}

// The order in which folders are listed: letters ignoring case, as on the
// systems the data was made on, then byte order so the order is total.
bool ComesBefore(const std::string& a, const std::string& b)
{
    const int compare = strcasecmp(a.c_str(), b.c_str());
    if (compare != 0)
        return compare < 0;
    // "a.txt" and "A.txt" tie when case is ignored; byte order then puts "A.txt" first. Without
    // this step the winner among such names would depend on the order in which readdir returns
    // them.
    return a < b;
}

// The entry names of a folder in listing order, without "." and "..".
std::vector<std::string> ListNames(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* directory = opendir(folder.empty() ? "." : folder.c_str());
    // A folder that cannot be opened looks the same to the caller as an empty one.
    if (directory == nullptr)
        return names;
    while (const dirent* entry = readdir(directory))
    {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        names.emplace_back(entry->d_name);
    }
    closedir(directory);
    std::sort(names.begin(), names.end(), ComesBefore);
    return names;
}

// The entry of a folder that comes first in listing order among those that
// match part: ignoring case, or as a wildcard pattern. Empty when none does.
std::string FindEntry(const std::string& folder, const std::string& part, bool isPattern)
{
    std::string match;
    DIR* directory = opendir(folder.empty() ? "." : folder.c_str());
    if (directory == nullptr)
        return match;
    while (const dirent* entry = readdir(directory))
    {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        // No FNM_PERIOD is given, so a leading star also matches names that begin with a dot.
        const bool matches = isPattern ? fnmatch(part.c_str(), entry->d_name, FNM_CASEFOLD) == 0
                                       : strcasecmp(entry->d_name, part.c_str()) == 0;
        // Keeping the least match so far gives the same answer as sorting all the names, in one
        // pass and whatever order readdir uses.
        if (matches && (match.empty() || ComesBefore(entry->d_name, match)))
            match = entry->d_name;
    }
    closedir(directory);
    return match;
}

bool EntryExists(const std::string& path)
{
    struct stat status
    {
    };
    // lstat does not follow a link, so a link whose target is gone still counts as an existing
    // entry.
    return !path.empty() && lstat(path.c_str(), &status) == 0;
}

// Finds the entry a path names. The path as written wins; otherwise each
// component that does not exist is looked up ignoring case, and a wildcard
// pattern as the last component takes the first match in listing order. On
// failure out holds the path with the components found resolved and the rest as
// written, which is where a new file or folder of that name belongs.
bool ResolvePath(const char* path, std::string& out)
{
    const std::string native = FilePathText::WithForwardSlashes(path);
    out = native;
    if (native.empty())
        return false;
    if (EntryExists(native))
        return true;

    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= native.size())
    {
        size_t end = native.find('/', start);
        if (end == std::string::npos)
            end = native.size();
        // Empty pieces from doubled or trailing slashes are dropped: "data//maps/" gives "data"
        // and "maps".
        if (end > start)
            parts.push_back(native.substr(start, end - start));
        start = end + 1;
    }

    // A relative path starts from an empty string, which FindEntry opens as the current folder.
    const std::string root = native[0] == '/' ? "/" : "";
    // The leading parts that exist as written are taken as they stand, and where a longer run of
    // them exists every shorter one does too: found from the end, which for a file missing from a
    // folder that exists (the common look-up of an absent data file) costs one probe instead of one
    // per level.
    size_t first = parts.empty() ? 0 : parts.size() - 1;
    std::string resolved;
    for (;; --first)
    {
        resolved = root;
        for (size_t i = 0; i < first; ++i)
            resolved = FilePathText::Join(resolved, parts[i]);
        // Stopping at 0 without a probe keeps the unsigned counter from wrapping. For
        // /data/Maps/a.txt where the disk has only /data/maps, the loop tries /data/Maps, then
        // /data, and stops with first at 1.
        if (first == 0 || EntryExists(resolved))
            break;
    }
    for (size_t i = first; i < parts.size(); ++i)
    {
        const std::string& part = parts[i];
        const std::string candidate = FilePathText::Join(resolved, part);
        // "." and ".." are taken as written, since FindEntry skips them and could never match
        // them.
        if (part == "." || part == ".." || EntryExists(candidate))
        {
            resolved = candidate;
            continue;
        }
        // A wildcard counts only in the last component; in an earlier one the star is an ordinary
        // character of the name.
        const bool isPattern = i + 1 == parts.size() && HasWildcard(part);
        const std::string match = FindEntry(resolved, part, isPattern);
        if (match.empty())
        {
            // In the example above, Maps has become /data/maps and a missing a.txt gives
            // /data/maps/a.txt. A new file thus lands in the folder that exists, not in a second
            // one differing only by case.
            out = candidate;
            for (size_t rest = i + 1; rest < parts.size(); ++rest)
                out = FilePathText::Join(out, parts[rest]);
            return false;
        }
        resolved = FilePathText::Join(resolved, match);
    }
    out = resolved;
    return true;
}

// Opens without blocking, whatever is at the path: a FIFO or a device would otherwise hold the
// caller in open() or in the first read. Only a regular file is kept, in blocking mode again.
// -1 with errno set when the open failed; -1 with notRegular set when something else is there.
int OpenRegularFile(const std::string& path, int flags, bool& notRegular)
{
    notRegular = false;
    // O_CLOEXEC keeps the descriptor out of programs started later. Opening a FIFO for writing
    // when nobody reads it fails at once with ENXIO, which callers see as an ordinary open
    // failure.
    const int descriptor = open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return -1;
    struct stat status
    {
    };
    const int openFlags = fcntl(descriptor, F_GETFL);
    // The check uses the open descriptor and not the path, so it judges the very file that will be
    // read or written even if the path is replaced meanwhile.
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || openFlags < 0 ||
        fcntl(descriptor, F_SETFL, openFlags & ~O_NONBLOCK) != 0)
    {
        notRegular = true;
        close(descriptor);
        return -1;
    }
    return descriptor;
}

bool StatResolved(const char* path, struct stat& status, std::string& resolved)
{
    // stat follows links, unlike the look-up: a link without a target resolves but fails here, and
    // so counts as neither a file nor a folder.
    return ResolvePath(path, resolved) && stat(resolved.c_str(), &status) == 0;
}

const char* CopyResult(FilePath& out, const std::string& text)
{
    // The returned pointer leads into out's own buffer, so it is good only as long as out lives
    // and is not changed.
    out = text.c_str();
    return out.GetBuffer();
}

std::string NormalAbsolute(const std::string& native)
{
    std::error_code error;
    fs::path path = fs::absolute(fs::path(native.empty() ? "." : native), error);
    if (error)
        path = fs::path(native);
    // Works on the text alone: "/a/b/../c" becomes "/a/c" even where b is a link, and nothing has
    // to exist.
    std::string text = path.lexically_normal().string();
    const bool keepTrailing = !native.empty() && native.back() == '/';
    // The trailing slash stays only when the caller wrote one. An empty input in /srv is made
    // absolute as "/srv/.", normalised to "/srv/" and returned as "/srv".
    if (!keepTrailing && text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

// Creates every missing folder of path one level at a time (a level that exists
// in another letter case is taken as it is) and checks the result exists.
std::string CreateMissingLevels(const std::string& path)
{
    std::string level;
    size_t start = 0;
    if (!path.empty() && path[0] == '/')
    {
        // Appended, not assigned: g++ 12 at -O3 takes the assignment of "/" for an overlapping copy (restrict).
        level.push_back('/');
        start = 1;
    }
    while (start <= path.size())
    {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        if (end > start)
        {
            const std::string part = path.substr(start, end - start);
            std::string existing;
            // Each level is looked up below the one already resolved: "Saves/New" where "saves"
            // exists creates saves/New.
            if (ResolvePath(FilePathText::Join(level, part).c_str(), existing))
            {
                level = existing;
            }
            else
            {
                const std::string fullDirectory = FilePathText::Join(level, part);
                ASSERT(mkdir(fullDirectory.c_str(), 0755) == 0);
                level = fullDirectory;
            }
        }
        start = end + 1;
    }
    struct stat status
    {
    };
    // A plain file also resolves as an existing level, so the end result has to be checked for
    // being a folder.
    ASSERT(stat(level.c_str(), &status) == 0 && S_ISDIR(status.st_mode));
    return level;
}

std::vector<std::string> SplitFolderName(const char* folderName)
{
    std::vector<std::string> parts;
    const std::string native = FilePathText::WithForwardSlashes(folderName);
    size_t start = 0;
    while (start <= native.size())
    {
        size_t end = native.find('/', start);
        if (end == std::string::npos)
            end = native.size();
        if (end > start)
        {
            const std::string part = native.substr(start, end - start);
            // "./logs//old" gives "logs" and "old". A leading slash leaves no part either, so
            // "/logs" is joined below the caller's root like "logs".
            if (part != ".")
                parts.push_back(part);
        }
        start = end + 1;
    }
    return parts;
}

std::string HomeFolder()
{
    const char* home = std::getenv("HOME");
    // A relative HOME is passed over, as its meaning would change with the current folder.
    if (home != nullptr && home[0] == '/')
        return home;
    passwd entry{};
    passwd* result = nullptr;
    char buffer[4096];
    // The entry's strings lie in the local buffer; returning pw_dir as a std::string copies it
    // before that buffer goes away.
    if (getpwuid_r(getuid(), &entry, buffer, sizeof(buffer), &result) == 0 && result != nullptr)
        return result->pw_dir;
    return "/tmp";
}

std::string TempRoot()
{
    std::error_code error;
    const fs::path temp = fs::temp_directory_path(error);
    return error ? std::string("/tmp") : temp.string();
}

// True when path lies below root (both absolute and normal), not at it.
bool IsStrictlyInside(const fs::path& path, const fs::path& root)
{
    auto pathPart = path.begin();
    // Compares whole components and not characters: /tmp/app2 is not inside /tmp/app although its
    // text begins the same way.
    for (auto rootPart = root.begin(); rootPart != root.end(); ++rootPart, ++pathPart)
    {
        if (rootPart->empty())
            continue; // a trailing separator
        if (pathPart == path.end() || *pathPart != *rootPart)
            return false;
    }
    // Something must be left over below the root. When both are /a/b nothing is, and the answer is
    // false, so a folder that bounds deletion is not itself deletable.
    for (; pathPart != path.end(); ++pathPart)
    {
        if (!pathPart->empty())
            return true;
    }
    return false;
}

fs::path CanonicalFolder(const std::string& folder)
{
    std::error_code error;
    // Links in the existing part of the path are followed, missing components are kept. The
    // deletion target has its links resolved too, so without this a user folder reached through a
    // link would not seem to contain its own files.
    fs::path canonical = fs::weakly_canonical(fs::path(folder), error);
    return error ? fs::path(folder).lexically_normal() : canonical;
}

// Runs zenity with the arguments and collects what it prints; its exit code 0
// means the user chose something.
bool RunZenity(const std::vector<std::string>& arguments, std::string& output)
{
    output.clear();
    if (ZenityProcess::AreDialogsSuppressed())
    {
        OUTPUT_PRINT("File dialog not shown (dialogs are switched off); taken as cancelled");
        return false;
    }
    if (ZenityProcess::FindProgram().empty())
    {
        OUTPUT_PRINT("File dialog not shown: zenity is not installed; taken as cancelled");
        return false;
    }
    return ZenityProcess::Run(arguments, "File dialog", output);
}

std::vector<std::string> FilterArguments(const FileDialogParams& params)
{
    std::vector<std::string> arguments;
    for (const FileDialogFilter& filter : params.filters)
    {
        std::string patterns = filter.pattern.GetBuffer();
        // zenity separates patterns by spaces: a filter "Images" with "*.png;*.jpg" becomes
        // "--file-filter=Images | *.png *.jpg".
        std::replace(patterns.begin(), patterns.end(), ';', ' ');
        arguments.push_back(std::string("--file-filter=") + filter.description.GetBuffer() + " | " + patterns);
    }
    // The pattern itself is "*", since "*.*" would hide names without a dot.
    arguments.emplace_back("--file-filter=All Files (*.*) | *");
    return arguments;
}
}

PosixFileSystem::PosixFileSystem() = default;

PosixFileSystem::~PosixFileSystem()
{
    // No lock is taken, so no other thread may still be using the file system. Deleting an entry
    // tears down its pool, and with it the memory of any file not yet closed.
    for (auto& entry : threadData)
        delete entry.second;
    threadData.clear();
}

PosixFileSystem::ThreadData& PosixFileSystem::CallingThreadData()
{
    // The lock covers only the map. The returned data is used without it, because it sits on the
    // heap, keeps its address while the map grows and is looked up only under the calling thread's
    // own id. Entries stay until the destructor.
    std::lock_guard<std::mutex> guard(threadDataLock);
    const int32_t threadId = PosixThreadSystem::CallingThreadId();
    auto found = threadData.find(threadId);
    if (found != threadData.end())
        return *found->second;
    ThreadData* data = new ThreadData();
    threadData.emplace(threadId, data);
    return *data;
}

bool PosixFileSystem::CanOpenFile(const char* path, FileAccess access)
{
    std::string resolved;
    const bool exists = ResolvePath(path, resolved);
    int descriptor = -1;
    bool notRegular = false;
    if (access == FileAccess::Read)
    {
        if (!exists)
            return false;
        descriptor = OpenRegularFile(resolved, O_RDONLY, notRegular);
    }
    else if (exists)
    {
        // Opened without O_TRUNC, so the probe leaves an existing file's content alone.
        descriptor = OpenRegularFile(resolved, O_WRONLY, notRegular);
    }
    else
    {
        // A probe leaves no file behind.
        descriptor = open(resolved.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        // O_EXCL made the open fail if anything was already at that path, so what is unlinked here
        // is the file this probe created.
        if (descriptor >= 0)
            unlink(resolved.c_str());
    }
    if (descriptor < 0)
        return false;
    close(descriptor);
    return true;
}

File* PosixFileSystem::OpenFile(const char* path, FileAccess access, FileTranslation translation)
{
    if (access == FileAccess::Read && !FileExists(path))
    {
        REPORT_ERROR("Failed to OpenFile. File does not exist: %s", path);
        return nullptr;
    }
    std::string resolved;
    // The result is not needed: for a file yet to be created, resolved still holds the place where
    // it belongs.
    ResolvePath(path, resolved);
    // No newline translation: text and binary streams both keep every byte.
    const char* mode = access == FileAccess::Read ? "rb" : access == FileAccess::Write ? "wb" : "ab";
    // Creating and truncating is done by these flags, since fdopen with "wb" does not truncate;
    // the mode string only has to agree with them.
    const int flags = access == FileAccess::Read    ? O_RDONLY
                      : access == FileAccess::Write ? O_WRONLY | O_CREAT | O_TRUNC
                                                    : O_WRONLY | O_CREAT | O_APPEND;
    bool notRegular = false;
    const int descriptor = OpenRegularFile(resolved, flags, notRegular);
    if (notRegular)
    {
        REPORT_ERROR("Failed to open file: %s (not a regular file)", path);
        return nullptr;
    }
    FILE* handle = descriptor >= 0 ? fdopen(descriptor, mode) : nullptr;
    if (handle == nullptr)
    {
        // Kept before close, which may set errno itself.
        const int error = errno;
        if (descriptor >= 0)
            close(descriptor);
        REPORT_ERROR("Failed to open file: %s (%d - %s)", path, error, std::strerror(error));
        return nullptr;
    }
    void* memory = CallingThreadData().filePool.Allocate(sizeof(PosixFile));
    PosixFile* file = new (memory) PosixFile(path, access, translation, handle);
    // A text file opened for reading is positioned after its byte order mark, if it has one, and a
    // newly written one starts with the mark. Appending adds none, as it would end up in the
    // middle of existing text.
    if (translation == FileTranslation::Text)
    {
        if (access == FileAccess::Read)
            file->ReadUtf8Bom();
        else if (access == FileAccess::Write)
            file->WriteUtf8Bom();
    }
    return file;
}

void PosixFileSystem::CloseFile(File* file)
{
    if (file == nullptr)
        return;
    // The cast is unchecked: the file must come from OpenFile.
    PosixFile* posixFile = static_cast<PosixFile*>(file);
    // Text written for the record (the log, the settings, the worlds' logs) reaches the disk
    // when its file is closed, so a crash of the machine after an orderly close loses none of it.
    if (posixFile->Translation() == FileTranslation::Text && posixFile->Access() != FileAccess::Read)
        posixFile->Commit();
    // Closing also writes out what stdio still buffers, so a late write error shows up here. The
    // commit above has to come first, as it needs the stream open.
    ASSERT(std::fclose(posixFile->Handle()) == 0);
    // Destroyed by hand because the memory belongs to a pool. The slot goes to the pool of the
    // thread that closes the file, which is the one it was taken from only when that same thread
    // opened it.
    posixFile->~PosixFile();
    CallingThreadData().filePool.Release(posixFile);
}

std::string PosixFileSystem::LocalAppDataFolder()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // As with HOME, a relative value is ignored.
    if (dataHome != nullptr && dataHome[0] == '/')
        return dataHome;
    return FilePathText::Join(HomeFolder(), ".local/share");
}

// Works out the root without creating anything. It is empty when g_userFilePathInfo is missing or
// its mode is unknown, and ResolveDeletable then treats no path as lying in a user folder.
std::string PosixFileSystem::UserFolderRoot()
{
    if (g_userFilePathInfo == nullptr)
        return std::string();
    const UserFilePathInfo& info = *g_userFilePathInfo;
    std::string root;
    switch (info.mode)
    {
    case UserFilePathInfo::kModeCurrentFolder:
        root = FilePathText::Join(NormalAbsolute("."), FilePathText::WithForwardSlashes(info.baseFolderName));
        break;
    case UserFilePathInfo::kModeCurrentFolderPerProcess:
        // The process id as last level keeps programs running side by side apart: base folder
        // "user" in /srv gives /srv/user/1234 for process 1234.
        root = FilePathText::Join(
            FilePathText::Join(NormalAbsolute("."), FilePathText::WithForwardSlashes(info.baseFolderName)),
            std::to_string(static_cast<int32_t>(getpid())));
        break;
    case UserFilePathInfo::kModeRootPath:
        root = NormalAbsolute(FilePathText::WithForwardSlashes(info.rootPath));
        break;
    case UserFilePathInfo::kModeLocalAppData:
        // With no XDG_DATA_HOME, home /home/u, root folder "Studio" and application folder "App",
        // this gives /home/u/.local/share/Studio/App.
        root = LocalAppDataFolder();
        for (const std::string& part : SplitFolderName(info.rootFolderName))
            root = FilePathText::Join(root, part);
        for (const std::string& part : SplitFolderName(info.appFolderName))
            root = FilePathText::Join(root, part);
        break;
    default:
        break;
    }
    return root;
}

std::string PosixFileSystem::ProgramTempFolder()
{
    return FilePathText::Join(TempRoot(), "Kestu");
}

namespace
{
// The program's temporary folder counts only as a real folder of this user's: anyone may make
// one of that name, or a link of that name, in a shared temporary folder.
bool IsOwnFolder(const std::string& path)
{
    struct stat status
    {
    };
    return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == getuid();
}

bool RealPath(const std::string& path, std::string& out)
{
    char buffer[PATH_MAX];
    if (realpath(path.c_str(), buffer) == nullptr)
        return false;
    out = buffer;
    return true;
}
} // namespace

// The one gate for deletions. It works out the exact entry to remove and says whether that is
// allowed; reason is set on every return, to a string literal, so it stays valid after the call.
bool PosixFileSystem::ResolveDeletable(const char* path, std::string& target, const char*& reason)
{
    target.clear();
    if (FilePathText::WithForwardSlashes(path).empty())
    {
        reason = "Refused: empty path";
        return false;
    }
    std::string resolved;
    ResolvePath(path, resolved);
    std::error_code error;
    std::string full = fs::absolute(fs::path(resolved), error).string();
    // Trailing slashes go first: "link/" would otherwise have an empty last component and be
    // resolved to what the link points to.
    while (full.size() > 1 && full.back() == '/')
        full.pop_back();
    // The last component is never followed, so a link is removed and not what it points to;
    // "." and ".." name a folder through the path itself and are resolved with it.
    const size_t slash = full.rfind('/');
    const std::string last = slash == std::string::npos ? full : full.substr(slash + 1);
    const std::string parent = slash == std::string::npos || slash == 0 ? "/" : full.substr(0, slash);
    bool isResolved = false;
    if (last.empty() || last == "." || last == "..")
    {
        isResolved = RealPath(full, target);
    }
    else
    {
        // Only the parent is resolved, and it must exist. If /u/logs is a link to /v/logs, then
        // /u/logs/x becomes /v/logs/x and is judged by where it really lies; x itself may be a
        // link or even missing.
        isResolved = RealPath(parent, target);
        target = FilePathText::Join(target, last);
    }
    if (!isResolved)
    {
        reason = "Refused: the path cannot be resolved";
        return false;
    }
    if (target == "/" || full == "/")
    {
        reason = "Refused: root folder";
        return false;
    }
    const fs::path candidate(target);
    const std::string userRoot = UserFolderRoot();
    const std::string tempFolder = ProgramTempFolder();
    // Both sides have had their links resolved before they are compared, so neither ".." nor a
    // linked parent can make an outside path look like an inside one. An empty user root must be
    // skipped before CanonicalFolder sees it.
    if ((!userRoot.empty() && IsStrictlyInside(candidate, CanonicalFolder(userRoot))) ||
        (IsOwnFolder(tempFolder) && IsStrictlyInside(candidate, CanonicalFolder(tempFolder))))
    {
        reason = "";
        return true;
    }
    reason = "Refused: outside the user and temporary folders";
    return false;
}

bool PosixFileSystem::IsDeletable(const char* path, const char*& reason)
{
    std::string target;
    // Gives the verdict DeleteFile and DeleteDirectory would act on. It does not say that the
    // entry exists or that the system will let it be removed.
    return ResolveDeletable(path, target, reason);
}

bool PosixFileSystem::DeleteFile(const char* path, bool report)
{
    const char* reason = "";
    std::string target;
    if (!ResolveDeletable(path, target, reason))
    {
        if (report)
            REPORT_ERROR("Failed to delete file: %s (%s)", path, reason);
        return false;
    }
    struct stat status
    {
    };
    // Folders are turned away here and left to DeleteDirectory. As lstat does not follow links, a
    // link to a folder passes and only the link is unlinked.
    if (lstat(target.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
    {
        if (report)
            REPORT_ERROR("Failed to delete file: %s (%s)", path, std::strerror(EISDIR));
        return false;
    }
    if (unlink(target.c_str()) != 0)
    {
        if (report)
            REPORT_ERROR("Failed to delete file: %s (%s)", path, std::strerror(errno));
        return false;
    }
    return true;
}

bool PosixFileSystem::CopyFile(const char* source, const char* destination)
{
    std::string resolvedSource;
    std::string resolvedDestination;
    if (!ResolvePath(source, resolvedSource))
        return false;
    ResolvePath(destination, resolvedDestination);
    std::error_code error;
    // An existing destination is replaced, also one that differs only in letter case: copying to
    // "data.txt" where "Data.txt" stands overwrites "Data.txt".
    fs::copy_file(resolvedSource, resolvedDestination, fs::copy_options::overwrite_existing, error);
    return !error;
}

bool PosixFileSystem::SetReadOnly(const char* path, bool readOnly, bool report)
{
    std::string resolved;
    struct stat status
    {
    };
    bool changed = false;
    if (StatResolved(path, status, resolved))
    {
        const mode_t writeBits = S_IWUSR | S_IWGRP | S_IWOTH;
        // Read-only clears the write bits of all three classes, while writable gives back only the
        // owner's: 0664 becomes 0444 and then 0644.
        const mode_t mode = readOnly ? (status.st_mode & ~writeBits) : (status.st_mode | S_IWUSR);
        changed = chmod(resolved.c_str(), mode & 07777) == 0;
    }
    if (!changed && report)
        REPORT_ERROR("Failed to change file IsReadOnly: %s", path);
    return changed;
}

int32_t PosixFileSystem::Rename(const char* oldPath, const char* newPath)
{
    std::string resolvedOld;
    std::string resolvedNew;
    // Neither look-up is checked: a missing old path makes rename itself fail with a non-zero
    // result, and a new name that does not exist yet keeps its spelling inside the folder found
    // for it.
    ResolvePath(oldPath, resolvedOld);
    ResolvePath(newPath, resolvedNew);
    return std::rename(resolvedOld.c_str(), resolvedNew.c_str());
}

namespace
{
// 0 when the folder and its missing parents were created; EEXIST when it was already there.
int CreateDirectories(const std::string& fullPathDirectory)
{
    std::error_code error;
    // An existing folder gives false without an error, which is the case reported as EEXIST.
    const bool created = fs::create_directories(fs::path(fullPathDirectory), error);
    if (error)
        return error.value();
    return created ? 0 : EEXIST;
}
}

void PosixFileSystem::CreateDirectory(const char* path)
{
    std::string resolved;
    ResolvePath(path, resolved);
    const std::string fullPathDirectory = NormalAbsolute(resolved);
    // Expects a new folder: one that is already there yields EEXIST and does not pass the
    // assertion.
    ASSERT(CreateDirectories(fullPathDirectory) == 0);
}

void PosixFileSystem::DeleteDirectory(const char* path)
{
    const char* reason = "";
    std::string fullPath;
    if (!ResolveDeletable(path, fullPath, reason))
    {
        REPORT_ERROR("Failed to delete directory: %s (%s)", path, reason);
        return;
    }
    ASSERT(fullPath.size() + 1 < PATH_MAX);
    std::error_code error;
    // remove_all removes a symbolic link itself, never what it points to.
    const std::uintmax_t removed = fs::remove_all(fs::path(fullPath), error);
    // remove_all returns how many entries it removed. 0 means that nothing was at the path, so
    // deleting a missing folder fails the assertion as well.
    ASSERT(!error && removed > 0);
}

bool PosixFileSystem::FileExists(const char* path)
{
    std::string resolved;
    struct stat status
    {
    };
    // Whatever is not a folder counts, a FIFO or device included, which is why OpenFile still has
    // to test for a regular file.
    return StatResolved(path, status, resolved) && !S_ISDIR(status.st_mode);
}

bool PosixFileSystem::DirectoryExists(const char* path)
{
    std::string resolved;
    struct stat status
    {
    };
    return StatResolved(path, status, resolved) && S_ISDIR(status.st_mode);
}

bool PosixFileSystem::GetFileInfo(FileInfo& out, const char* path)
{
    std::string resolved;
    struct stat status
    {
    };
    if (!StatResolved(path, status, resolved))
        return false;
    const uint64_t fileSize = static_cast<uint64_t>(status.st_size);
    // The size field has 32 bits, so files of 4 GiB and more do not fit.
    ASSERT(fileSize <= 0xFFFFFFFFull);
    const size_t slash = resolved.rfind('/');
    // Taken from the resolved path, so the name has the spelling found on disk: asking for
    // "DATA.TXT" can return "data.txt".
    out.name = resolved.substr(slash == std::string::npos ? 0 : slash + 1).c_str();
    out.size = static_cast<uint32_t>(fileSize);
    // Looks at the owner's write bit alone, the same bit SetReadOnly sets to make a file writable.
    out.isReadOnly = (status.st_mode & S_IWUSR) == 0;
    out.lastWriteTime = PosixTimeSystem::FileTimeFromUnix(status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
    return true;
}

int32_t PosixFileSystem::CompareFileTimes(uint64_t a, uint64_t b)
{
    // Compared and not subtracted, as the difference of two uint64_t values need not fit the
    // int32_t result.
    if (a < b)
        return -1;
    return a > b ? 1 : 0;
}

bool PosixFileSystem::GetLastWriteTime(uint64_t& out, const char* path)
{
    FileInfo info;
    if (!GetFileInfo(info, path))
        return false;
    out = info.lastWriteTime;
    return true;
}

void PosixFileSystem::ListDirectories(DynamicVector<FilePath>& out, const char* folder)
{
    std::string resolved;
    if (!ResolvePath(folder, resolved))
        return;
    for (const std::string& name : ListNames(resolved))
    {
        struct stat status
        {
        };
        // Adds bare names, not paths. Links to folders are left out, since lstat reports the link
        // itself.
        if (lstat(FilePathText::Join(resolved, name).c_str(), &status) == 0 && S_ISDIR(status.st_mode))
            out.PushBack() = name.c_str();
    }
}

void PosixFileSystem::ListFiles(DynamicVector<FilePath>& out, const char* folder, const char* extensionFilter)
{
    std::string resolved;
    // Results are added to whatever out already holds, which the recursion below relies on.
    if (!ResolvePath(folder, resolved))
        return;
    const bool takesAll = extensionFilter == nullptr || std::strcmp(extensionFilter, "*.*") == 0;
    for (const std::string& name : ListNames(resolved))
    {
        struct stat status
        {
        };
        const std::string entry = FilePathText::Join(resolved, name);
        if (lstat(entry.c_str(), &status) != 0)
            continue;
        // Subfolders are walked where they come in the listing order. A link is neither a folder
        // nor a regular file to lstat, so it is skipped, and a link back to a parent folder cannot
        // make the recursion endless.
        if (S_ISDIR(status.st_mode))
        {
            FilePath subFolder;
            CombinePath(subFolder, resolved.c_str(), name.c_str());
            ListFiles(out, subFolder, extensionFilter);
        }
        else if (S_ISREG(status.st_mode))
        {
            const FilePathText::Parts split = FilePathText::Split(name.c_str());
            if (takesAll || strcasecmp(split.extension.c_str(), extensionFilter) == 0)
                BuildFullFileName(out.PushBack(), resolved.c_str(), name.c_str(), nullptr);
        }
    }
}

const char* PosixFileSystem::GetFullPath(FilePath& out, const char* path)
{
    // Purely textual: the path need not exist and its letter case is not matched against the disk.
    return CopyResult(out, NormalAbsolute(FilePathText::WithForwardSlashes(path)));
}

const char* PosixFileSystem::GetUserFilePath(FilePath& out, const char* folderName)
{
    out.Clear();
    if (!ASSERT(g_userFilePathInfo != NULL))
        return out.GetBuffer();
    const int32_t mode = g_userFilePathInfo->mode;
    // Checked before anything is created: an unknown mode would give an empty root, and the folder
    // would then be made relative to the current one.
    if (mode < UserFilePathInfo::kModeCurrentFolder || mode > UserFilePathInfo::kModeLocalAppData)
    {
        ASSERT(false);
        return out.GetBuffer();
    }
    if (mode == UserFilePathInfo::kModeLocalAppData)
    {
        // The data home itself may be missing on a fresh account.
        std::error_code error;
        fs::create_directories(fs::path(LocalAppDataFolder()), error);
    }
    std::string fullPath = UserFolderRoot();
    for (const std::string& part : SplitFolderName(folderName))
        fullPath = FilePathText::Join(fullPath, part);
    // Asking for the path also creates it, so the caller can open files in it straight away.
    return CopyResult(out, CreateMissingLevels(fullPath));
}

const char* PosixFileSystem::GetAppFullFileName(FilePath& out)
{
    char path[PATH_MAX] = {};
    // readlink adds no terminator; one byte is held back so that the zero can be written after the
    // longest result.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (!ASSERT(length > 0))
        return CopyResult(out, std::string());
    path[length] = '\0';
    return CopyResult(out, path);
}

const char* PosixFileSystem::GetTempPath(FilePath& out, const char* folderName)
{
    std::string fullPath = TempRoot();
    // The name may have several levels: "a/b" with the temporary root /tmp gives /tmp/a/b, created
    // if missing.
    for (const std::string& part : SplitFolderName(folderName))
        fullPath = FilePathText::Join(fullPath, part);
    return CopyResult(out, CreateMissingLevels(fullPath));
}

void PosixFileSystem::SetDialogRunner(DialogRunner runner)
{
    dialogRunner = std::move(runner);
}

const char* PosixFileSystem::RunFileDialog(FilePath& out, const std::vector<std::string>& arguments)
{
    out.Clear();
    std::string output;
    // A runner set beforehand replaces RunZenity entirely, including its checks for switched-off
    // dialogs and a missing program; an empty one leaves zenity in use.
    const bool chosen = dialogRunner ? dialogRunner(arguments, output) : RunZenity(arguments, output);
    if (!chosen)
        return out.GetBuffer();
    // The line end printed after the chosen path would otherwise become part of the file name. A
    // cancelled dialog has already returned with out empty.
    while (!output.empty() && (output.back() == '\n' || output.back() == '\r'))
        output.pop_back();
    return CopyResult(out, output);
}

const char* PosixFileSystem::ShowOpenFileDialog(FilePath& out, const FileDialogParams& params)
{
    std::vector<std::string> arguments = {"--file-selection", "--title=Open"};
    if (!params.initialFolder.IsEmpty())
        arguments.push_back("--filename=" +
                            FilePathText::Join(FilePathText::WithForwardSlashes(params.initialFolder), ""));
    for (std::string& filter : FilterArguments(params))
        arguments.push_back(std::move(filter));
    return RunFileDialog(out, arguments);
}

const char* PosixFileSystem::ShowSaveFileDialog(FilePath& out, const FileDialogParams& params)
{
    std::vector<std::string> arguments = {"--file-selection", "--save", "--confirm-overwrite", "--title=Save As"};
    for (std::string& filter : FilterArguments(params))
        arguments.push_back(std::move(filter));
    RunFileDialog(out, arguments);
    // Typing "report" with default extension "txt" gives "report.txt", while a name that already
    // has an extension is kept. After a cancel out is empty and is left so.
    if (!out.IsEmpty() && FilePathText::Split(out).extension.empty() && !params.defaultExtension.IsEmpty())
    {
        // Copied first because out is both the source of the name and the target of the call
        // below.
        const FilePath chosen = out;
        BuildFullFileName(out, nullptr, chosen, params.defaultExtension);
    }
    return out.GetBuffer();
}

const char* PosixFileSystem::ShowFolderDialog(FilePath& out, const FileDialogParams&)
{
    return RunFileDialog(out, {"--file-selection", "--directory", "--title=Select Folder"});
}

bool PosixFileSystem::ShellOpen(const char* file, const char* folder)
{
    if (!ASSERT(file != NULL))
        return false;
    FilePath combined;
    const char* path = folder != nullptr && folder[0] != '\0' ? CombinePath(combined, folder, file) : file;
    // The name may differ from the entry on disk in separators and letter case.
    std::string resolved;
    // The result is ignored: a path that was not found goes on to the opener with the components
    // found so far resolved.
    ResolvePath(path, resolved);
    return SdlDesktopOpener::OpenExistingPath(resolved.c_str());
}
