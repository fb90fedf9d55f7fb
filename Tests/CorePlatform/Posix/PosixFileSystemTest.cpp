/*
 * Runs the file system against real files in a temporary folder: opening, finding names in any
 * case, listing, path text, user folders, deletion, dialogs and opening through the desktop. Most
 * tests prepare or inspect the disk with std::filesystem, so the class is not checked against
 * itself. The captured output is part of the results: a failure that should be reported must give
 * the exact text, and IsClean proves that nothing else was. Tests that change the environment, the
 * current folder or a global put it back before they check, as a failed ASSERT leaves the function
 * at once.
 */
#include "CorePlatform/Posix/PosixFileSystem.h"

#include "Core/File/FileDialogParams.h"
#include "Core/File/UserFilePathInfo.h"
#include "Core/Time/SystemTime.h"
#include "Core/Type/DynamicVector.h"
#include "CorePlatform/Sdl/SdlDesktopOpener.h"
#include "Support/FakeDesktopOpener.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// Makes the parent folders as well, so a test can name a nested file directly. An existing file is
// replaced.
void PosixFileSystemWriteBytesTo(const std::string& path, const std::string& bytes)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream stream(path, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened reads as an empty string, so comparing with real content also
// proves that the file exists.
std::string PosixFileSystemReadBytesOf(const std::string& path)
{
    std::ifstream stream(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

std::vector<std::string> Texts(const DynamicVector<FilePath>& paths)
{
    std::vector<std::string> texts;
    for (const FilePath& path : paths)
        texts.emplace_back(path.GetBuffer());
    return texts;
}

// Members are built from top to bottom and destroyed the other way round, so the capture and the
// pools are there before the file system and outlive it.
class PosixFileSystemTest : public ::testing::Test
{
protected:
    OutputCapture capture;
    PoolRegistryScope pools;
    ScopedTempFolder folder{true};
    PosixFileSystem fileSystem;
};
}

TEST_F(PosixFileSystemTest, OpeningAMissingFileForReadingIsReported)
{
    const std::string path = folder / "missing.txt";
    EXPECT_EQ(fileSystem.OpenFile(path.c_str(), FileAccess::Read, FileTranslation::Binary), nullptr);
    EXPECT_EQ(capture.Errors(), std::vector<std::string>{"Failed to OpenFile. File does not exist: " + path});

    // The error above was expected; without clearing it the IsClean check further down would fail.
    capture.Clear();
    File* file = fileSystem.OpenFile(path.c_str(), FileAccess::Write, FileTranslation::Binary);
    ASSERT_NE(file, nullptr);
    EXPECT_STREQ(file->Name(), path.c_str());
    EXPECT_EQ(file->Access(), FileAccess::Write);
    EXPECT_EQ(file->Translation(), FileTranslation::Binary);
    fileSystem.CloseFile(file);
    // Closing null is allowed and prints nothing, so callers may close whatever OpenFile returned.
    fileSystem.CloseFile(nullptr);
    EXPECT_TRUE(fs::exists(path));
    EXPECT_TRUE(capture.IsClean());

    const std::string inMissingFolder = folder / "nowhere/file.txt";
    EXPECT_EQ(fileSystem.OpenFile(inMissingFolder.c_str(), FileAccess::Write, FileTranslation::Text), nullptr);
    ASSERT_EQ(capture.Errors().size(), 1u);
    // Compares the beginning only: 2 is ENOENT, and the words after it come from the system.
    EXPECT_EQ(capture.Errors()[0].rfind("Failed to open file: " + inMissingFolder + " (2 - ", 0), 0u);
}

TEST_F(PosixFileSystemTest, WhatIsNoRegularFileIsRefusedWithoutBlocking)
{
    const std::string fifo = folder / "fifo.dat";
    // A plain open of a FIFO waits until somebody opens the other end, and nobody does here. That
    // makes it a good probe for an open that could hang the program.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string linkToFifo = folder / "link.dat";
    fs::create_symlink(fifo, linkToFifo);
    struct Case
    {
        std::string path;
        FileAccess access;
    };
    // The link shows that the target counts, not the link itself. /dev/zero opens at once but
    // never ends, so it has to be refused for what it is.
    const Case cases[] = {
        {fifo, FileAccess::Read},       {fifo, FileAccess::Write},       {fifo, FileAccess::Append},
        {linkToFifo, FileAccess::Read}, {"/dev/zero", FileAccess::Read},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.path + " " + std::to_string(static_cast<int>(test.access)));
        capture.Clear();
        // Opened and closed on a thread of its own, which a blocking open would hold.
        std::future<std::pair<bool, bool>> opened = std::async(std::launch::async, [&] {
            // The probe must stay silent: only one error is expected for this pair of calls, and
            // it belongs to OpenFile.
            const bool canOpen = fileSystem.CanOpenFile(test.path.c_str(), test.access);
            File* file = fileSystem.OpenFile(test.path.c_str(), test.access, FileTranslation::Binary);
            fileSystem.CloseFile(file);
            return std::make_pair(file != nullptr, canOpen);
        });
        if (opened.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
        {
            // Lets the blocked open go, so that the failure is reported rather than hanging.
            const int releaseReader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
            // The reading end is opened first, since a non-blocking open for writing fails with
            // ENXIO while there is no reader. Between them the two release a blocked open of
            // either kind.
            const int releaseWriter = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            opened.wait();
            close(releaseReader);
            close(releaseWriter);
            ADD_FAILURE() << "the open blocked";
        }
        const auto [isOpened, canOpen] = opened.get();
        EXPECT_FALSE(isOpened);
        EXPECT_FALSE(canOpen);
        ASSERT_EQ(capture.Errors().size(), 1u);
        EXPECT_EQ(capture.Errors()[0].rfind("Failed to open file: " + test.path + " (", 0), 0u) << capture.Errors()[0];
        // Only reading has one fixed reason. For writing and appending the text in brackets is
        // left open, and just the beginning was compared above.
        if (test.access == FileAccess::Read)
        {
            EXPECT_EQ(capture.Errors()[0], "Failed to open file: " + test.path + " (not a regular file)");
        }
    }
}

TEST_F(PosixFileSystemTest, AnEleventhOpenFileComesFromTheHeapAfterOneWarning)
{
    // All twelve files stay open together, so the pool runs out on the way. The files beyond it
    // must still work, and the warning may appear only once, not once for each extra file.
    std::vector<File*> files;
    for (int i = 0; i < 12; ++i)
    {
        const std::string path = folder / ("open" + std::to_string(i) + ".bin");
        files.push_back(fileSystem.OpenFile(path.c_str(), FileAccess::Write, FileTranslation::Binary));
        ASSERT_NE(files.back(), nullptr);
        EXPECT_TRUE(files.back()->WriteBytes(&i, sizeof(i)));
    }
    int warnings = 0;
    for (const std::string& line : capture.Prints())
        warnings += line.find("Pool(WinFilePool) has run out of allocated memory") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1);
    for (File* file : files)
        fileSystem.CloseFile(file);
    EXPECT_TRUE(capture.IsClean());
    // The last file opened, well past the warning, still received its bytes.
    EXPECT_EQ(fs::file_size(folder / "open11.bin"), sizeof(int));
}

TEST_F(PosixFileSystemTest, ProbesNeverChangeFiles)
{
    const std::string path = folder / "probe.txt";
    PosixFileSystemWriteBytesTo(path, "keep me");
    EXPECT_TRUE(fileSystem.CanOpenFile(path.c_str(), FileAccess::Read));
    EXPECT_TRUE(fileSystem.CanOpenFile(path.c_str(), FileAccess::Write));
    EXPECT_TRUE(fileSystem.CanOpenFile(path.c_str(), FileAccess::Append));
    // The probes for writing and appending neither emptied the file nor added to it.
    EXPECT_EQ(PosixFileSystemReadBytesOf(path), "keep me");

    const std::string missing = folder / "absent.txt";
    EXPECT_FALSE(fileSystem.CanOpenFile(missing.c_str(), FileAccess::Read));
    // A missing file counts as writable when its folder exists, but asking must not create it.
    // With the folder missing too, the answer is no.
    EXPECT_TRUE(fileSystem.CanOpenFile(missing.c_str(), FileAccess::Write));
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_FALSE(fileSystem.CanOpenFile((folder / "no/such/folder.txt").c_str(), FileAccess::Write));
    // A folder is no file, so neither kind of access is possible.
    EXPECT_FALSE(fileSystem.CanOpenFile(folder.Path().c_str(), FileAccess::Read));
    EXPECT_FALSE(fileSystem.CanOpenFile(folder.Path().c_str(), FileAccess::Write));
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(PosixFileSystemTest, NamesFromDataFindFilesInAnyCaseAndWithBackslashes)
{
    PosixFileSystemWriteBytesTo(folder / "Data/Units/Hero.entity", "hero");
    // Differs from the disk in the case of each part below the temporary folder and in its
    // separators, as names written in data files may.
    const std::string dataPath = folder.Path() + "\\data\\UNITS\\hero.ENTITY";
    EXPECT_TRUE(fileSystem.FileExists(dataPath.c_str()));
    EXPECT_FALSE(fileSystem.DirectoryExists(dataPath.c_str()));
    EXPECT_TRUE(fileSystem.DirectoryExists((folder / "DATA/units").c_str()));
    EXPECT_FALSE(fileSystem.FileExists((folder / "DATA/units").c_str()));
    EXPECT_FALSE(fileSystem.FileExists((folder / "Data/Units/Villain.entity").c_str()));

    File* file = fileSystem.OpenFile(dataPath.c_str(), FileAccess::Read, FileTranslation::Binary);
    ASSERT_NE(file, nullptr);
    char bytes[4];
    EXPECT_TRUE(file->ReadBytes(bytes, 4));
    // The four bytes have no terminator, so the length is passed along.
    EXPECT_EQ(std::string(bytes, 4), "hero");
    fileSystem.CloseFile(file);

    FileInfo info;
    ASSERT_TRUE(fileSystem.GetFileInfo(info, dataPath.c_str()));
    // The name comes back as it is spelled on the disk, not as it was asked for.
    EXPECT_STREQ(info.name, "Hero.entity");
    EXPECT_EQ(info.size, 4u);

    // A new file lands in the folders that exist, whatever case the path uses.
    file =
        fileSystem.OpenFile((folder / "DATA\\UNITS\\New.entity").c_str(), FileAccess::Write, FileTranslation::Binary);
    ASSERT_NE(file, nullptr);
    fileSystem.CloseFile(file);
    EXPECT_TRUE(fs::exists(folder / "Data/Units/New.entity"));
    // std::filesystem compares names exactly, so a second folder in the other case would show up
    // here.
    EXPECT_FALSE(fs::exists(folder / "DATA"));

    // Patterns take the first match in name order.
    EXPECT_TRUE(fileSystem.FileExists((folder / "data/units/*.ENTITY").c_str()));
    // Hero.entity and New.entity both match by now, and H comes before N.
    ASSERT_TRUE(fileSystem.GetFileInfo(info, (folder / "data/units/*.entity").c_str()));
    EXPECT_STREQ(info.name, "Hero.entity");
    EXPECT_FALSE(fileSystem.FileExists((folder / "data/units/*.txt").c_str()));

    // Names that differ only in case: the exact one wins, else the first in listing order.
    PosixFileSystemWriteBytesTo(folder / "Data/Units/HERO.entity", "HERO");
    ASSERT_TRUE(fileSystem.GetFileInfo(info, (folder / "Data/Units/Hero.entity").c_str()));
    EXPECT_STREQ(info.name, "Hero.entity");
    ASSERT_TRUE(fileSystem.GetFileInfo(info, (folder / "Data/Units/hero.entity").c_str()));
    EXPECT_STREQ(info.name, "HERO.entity");
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(PosixFileSystemTest, APathIsFoundIgnoringCaseAtAnyLevelAndAfterDots)
{
    PosixFileSystemWriteBytesTo(folder / "Data/Units/Hero.entity", "hero");
    PosixFileSystemWriteBytesTo(folder / "Data/Units/Sub/Deep.entity", "deep");
    struct LookUp
    {
        const char* path;
        bool exists;
    };
    // Each level is matched on its own, also after "." and "..". The last four rows must fail:
    // Hero.entity exists in Units but not in Sub, and the search does not go back up to find it
    // there.
    const LookUp lookUps[] = {
        {"Data/Units/Hero.entity", true},          {"Data/Units/hero.ENTITY", true},
        {"Data/UNITS/Hero.entity", true},          {"DATA/units/sub/DEEP.entity", true},
        {"data/Units/Sub/Deep.entity", true},      {"Data/Units/./HERO.entity", true},
        {"Data/Units/../Units/Hero.entity", true}, {"data/units/../UNITS/hero.entity", true},
        {"Data/Units/Villain.entity", false},      {"Data/Units/Sub/Hero.entity", false},
        {"Data/Missing/Hero.entity", false},       {"Missing/Units/Hero.entity", false},
    };
    for (const LookUp& lookUp : lookUps)
    {
        SCOPED_TRACE(lookUp.path);
        EXPECT_EQ(lookUp.exists, fileSystem.FileExists((folder / lookUp.path).c_str()));
    }
    // A new file goes to the deepest folders that exist in another case.
    File* file =
        fileSystem.OpenFile((folder / "data/UNITS/sub/New.entity").c_str(), FileAccess::Write, FileTranslation::Binary);
    ASSERT_NE(file, nullptr);
    fileSystem.CloseFile(file);
    EXPECT_TRUE(fs::exists(folder / "Data/Units/Sub/New.entity"));
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(PosixFileSystemTest, ListFilesRecursesAndFiltersExtensionsIgnoringCase)
{
    // Five files on three levels with their extension in different case, so that recursion and the
    // filter are tested together.
    PosixFileSystemWriteBytesTo(folder / "tree/a.entity", "a");
    PosixFileSystemWriteBytesTo(folder / "tree/B.ENTITY", "b");
    PosixFileSystemWriteBytesTo(folder / "tree/sub/c.entity", "c");
    PosixFileSystemWriteBytesTo(folder / "tree/d.txt", "d");
    PosixFileSystemWriteBytesTo(folder / "tree/sub/deeper/e.Entity", "e");

    DynamicVector<FilePath> entities;
    fileSystem.ListFiles(entities, (folder / "tree").c_str(), ".entity");
    // The order matters here. a.entity comes before B.ENTITY, so case is ignored in sorting; by
    // byte value B (66) would come before a (97).
    EXPECT_EQ(Texts(entities),
              (std::vector<std::string>{folder / "tree/a.entity", folder / "tree/B.ENTITY",
                                        folder / "tree/sub/c.entity", folder / "tree/sub/deeper/e.Entity"}));

    DynamicVector<FilePath> all;
    // "*.*" and a null filter both mean every file, including d.txt.
    fileSystem.ListFiles(all, (folder / "tree").c_str(), "*.*");
    EXPECT_EQ(all.Count(), 5);
    DynamicVector<FilePath> unfiltered;
    fileSystem.ListFiles(unfiltered, (folder / "tree").c_str(), nullptr);
    EXPECT_EQ(Texts(unfiltered), Texts(all));

    DynamicVector<FilePath> folders;
    fileSystem.ListDirectories(folders, (folder / "tree").c_str());
    // Folders are listed one level deep and by bare name, so sub/deeper is absent.
    EXPECT_EQ(Texts(folders), std::vector<std::string>{"sub"});
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(PosixFileSystemTest, ListingDoesNotFollowSymbolicLinks)
{
    // A separate folder, so that anything found in it can only have been reached through a link.
    ScopedTempFolder outside;
    PosixFileSystemWriteBytesTo(outside / "elsewhere/secret.entity", "s");
    PosixFileSystemWriteBytesTo(folder / "tree/own.entity", "o");
    fs::create_directory_symlink(outside / "elsewhere", folder / "tree/linkedFolder");
    fs::create_symlink(outside / "elsewhere/secret.entity", folder / "tree/linked.entity");

    DynamicVector<FilePath> files;
    fileSystem.ListFiles(files, (folder / "tree").c_str(), nullptr);
    // Both the linked file and the file inside the linked folder are left out. Following links
    // could lead out of the tree or round in circles.
    EXPECT_EQ(Texts(files), std::vector<std::string>{folder / "tree/own.entity"});
    DynamicVector<FilePath> folders;
    fileSystem.ListDirectories(folders, (folder / "tree").c_str());
    EXPECT_EQ(folders.Count(), 0);
}

TEST_F(PosixFileSystemTest, PathSplitting)
{
    struct Case
    {
        const char* fileName;
        const char* directory;
        const char* extension;
        const char* withoutExtension;
        const char* noPath;
        const char* noPathNoExtension;
    };
    // A dot counts only in the last part of the path: "/a/b.c/file" has no extension. Only the
    // last dot counts: "archive.tar.gz" splits into "archive.tar" and ".gz". A path ending in a
    // slash has an empty file name, and backslashes come back as slashes.
    const Case cases[] = {
        {"data\\unit.entity", "data", ".entity", "data/unit", "unit.entity", "unit"},
        {"/a/b.c/file", "/a/b.c", "", "/a/b.c/file", "file", "file"},
        {"archive.tar.gz", "", ".gz", "archive.tar", "archive.tar.gz", "archive.tar"},
        {"/top", "/", "", "/top", "top", "top"},
        {"folder/", "folder", "", "folder/", "", ""},
        {"", "", "", "", "", ""},
    };
    for (const Case& test : cases)
    {
        // One buffer serves all five calls, so each result is compared before the next call
        // overwrites it.
        FilePath out;
        EXPECT_STREQ(fileSystem.GetDirectory(out, test.fileName), test.directory) << test.fileName;
        EXPECT_STREQ(fileSystem.GetExtension(out, test.fileName), test.extension) << test.fileName;
        EXPECT_STREQ(fileSystem.RemoveExtension(out, test.fileName), test.withoutExtension) << test.fileName;
        EXPECT_STREQ(fileSystem.GetFileNameNoPath(out, test.fileName), test.noPath) << test.fileName;
        EXPECT_STREQ(fileSystem.GetFileNameNoPathNoExtension(out, test.fileName), test.noPathNoExtension)
            << test.fileName;
    }
}

TEST_F(PosixFileSystemTest, PathJoining)
{
    const std::string current = fs::current_path().string();
    struct Case
    {
        const char* folder;
        const char* name;
        const char* extension;
        std::string expected;
    };
    // The dot of the extension and the slash after the folder are added only when they are
    // missing, so the first two rows give the same result. A null or empty extension adds nothing,
    // and a folder of "." becomes the current folder's full path.
    const Case builds[] = {
        {"Setting", "Render-Device", ".setting", "Setting/Render-Device.setting"},
        {"Setting/", "Render-Device", "setting", "Setting/Render-Device.setting"},
        {"Data\\Window", "Main", nullptr, "Data/Window/Main"},
        {nullptr, "report", ".txt", "report.txt"},
        {"", "report", "", "report"},
        {".", "x", ".y", current + "/x.y"},
    };
    for (const Case& test : builds)
    {
        FilePath out;
        EXPECT_EQ(std::string(fileSystem.BuildFullFileName(out, test.folder, test.name, test.extension)), test.expected)
            << test.name;
    }

    // An absolute name replaces the folder, and ".." is worked out in the text: "/a/b/" with
    // "../c" gives "/a/c". A relative folder stays relative unless it begins with a dot, as "./x"
    // does. The extension is not used here.
    const Case combines[] = {
        {"/a/b", "c", nullptr, "/a/b/c"},
        {"/a/b/", "../c", nullptr, "/a/c"},
        {"/a/b", "/elsewhere", nullptr, "/elsewhere"},
        {"a", "b\\c", nullptr, "a/b/c"},
        {"./x", "y", nullptr, current + "/x/y"},
    };
    for (const Case& test : combines)
    {
        FilePath out;
        EXPECT_EQ(std::string(fileSystem.CombinePath(out, test.folder, test.name)), test.expected) << test.name;
    }

    FilePath full;
    EXPECT_EQ(std::string(fileSystem.GetFullPath(full, "a/./b/../c")), current + "/a/c");
    // The slash at the end is kept.
    EXPECT_EQ(std::string(fileSystem.GetFullPath(full, "/x/y/")), "/x/y/");
    EXPECT_TRUE(fileSystem.StartsWithDot(".\\Data"));
    EXPECT_FALSE(fileSystem.StartsWithDot("Data"));
    EXPECT_FALSE(fileSystem.StartsWithDot(""));
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(PosixFileSystemTest, TimeStampedNames)
{
    // Values of one digit show the padding: month 3 becomes "03" and second 9 becomes "09", so
    // names sort in the order of time.
    SystemTime time;
    time.year = 2024;
    time.month = 3;
    time.day = 5;
    time.hour = 14;
    time.minute = 3;
    time.second = 9;
    FilePath out;
    EXPECT_STREQ(fileSystem.MakeTimeStampedName(out, "Log", ".txt", time), "Log_2024-03-05_14-03-09.txt");
    EXPECT_STREQ(fileSystem.MakeTimeStampedName(out, "Kestu_v1.0.0.1", nullptr, time),
                 "Kestu_v1.0.0.1_2024-03-05_14-03-09");
}

TEST_F(PosixFileSystemTest, UserFoldersAreCreatedUnderTheDataHome)
{
    FilePath path;
    // Asking for a user folder also creates it, with the folders above it.
    fileSystem.GetUserFilePath(path, "Diagnostics");
    const std::string expected = folder.DataHome() + "/Varnholt Games/Kestu/Diagnostics";
    EXPECT_EQ(std::string(path), expected);
    EXPECT_TRUE(fs::is_directory(expected));

    for (const char* name : {"Setting", "Record", "ScreenShot"})
    {
        fileSystem.GetUserFilePath(path, name);
        EXPECT_TRUE(fs::is_directory(folder.DataHome() + "/Varnholt Games/Kestu/" + name)) << name;
    }
    // "." is the user folder itself; asking again finds what exists.
    EXPECT_EQ(std::string(fileSystem.GetUserFilePath(path, ".")), folder.DataHome() + "/Varnholt Games/Kestu");
    EXPECT_EQ(std::string(fileSystem.GetUserFilePath(path, "Diagnostics")), expected);

    // A second instance that dumps meta data has a folder of its own.
    folder.Info().appFolderName = "Kestu - DupExe";
    EXPECT_EQ(std::string(fileSystem.GetUserFilePath(path, "Diagnostics")),
              folder.DataHome() + "/Varnholt Games/Kestu - DupExe/Diagnostics");
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(PosixFileSystemTest, WithoutADataHomeTheUserFolderIsUnderHome)
{
    // Copied into a string, because the pointer from getenv may no longer be valid once setenv has
    // changed the variable.
    const std::string savedHome = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", (folder / "home").c_str(), 1);
    FilePath path;
    fileSystem.GetUserFilePath(path, "Setting");
    // Put back before the checks, so that a failure does not leave a wrong home folder to later
    // tests.
    setenv("HOME", savedHome.c_str(), 1);
    EXPECT_EQ(std::string(path), folder / "home/.local/share/Varnholt Games/Kestu/Setting");
    EXPECT_TRUE(fs::is_directory(path.GetBuffer()));
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(PosixFileSystemTest, OtherUserFolderModes)
{
    FilePath path;
    folder.Info().mode = UserFilePathInfo::kModeRootPath;
    // With a root path the requested name follows it directly, without the application's own
    // folders in between.
    folder.Info().rootPath = (folder / "root").c_str();
    EXPECT_EQ(std::string(fileSystem.GetUserFilePath(path, "Record")), folder / "root/Record");
    EXPECT_TRUE(fs::is_directory(folder / "root/Record"));

    // A value that no mode handles: it raises an assert and gives an empty path rather than some
    // folder by chance.
    folder.Info().mode = 7;
    EXPECT_STREQ(fileSystem.GetUserFilePath(path, "Record"), "");
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"false"});

    capture.Clear();
    UserFilePathInfo* saved = g_userFilePathInfo;
    // Without the global there is nothing to build a path from. It is put back before the last
    // check.
    g_userFilePathInfo = nullptr;
    EXPECT_STREQ(fileSystem.GetUserFilePath(path, "Record"), "");
    g_userFilePathInfo = saved;
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"g_userFilePathInfo != NULL"});
}

TEST_F(PosixFileSystemTest, TemporaryFolders)
{
    // GetTempPath builds on the system's temporary folder, so the name leads from there into this
    // test's own folder, and the created folders are removed along with it.
    const std::string name = fs::relative(folder.Path(), fs::temp_directory_path()).string() + "/Temp/Crash";
    FilePath path;
    fileSystem.GetTempPath(path, name.c_str());
    EXPECT_EQ(std::string(path), folder / "Temp/Crash");
    EXPECT_TRUE(fs::is_directory(path.GetBuffer()));
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(PosixFileSystemTest, FolderCreationAndDeletion)
{
    const std::string nested = folder / "made/one/two";
    EXPECT_FALSE(fileSystem.DirectoryExists(nested.c_str()));
    fileSystem.CreateDirectory(nested.c_str());
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_TRUE(capture.IsClean());

    // Callers test first: creating what exists is reported.
    fileSystem.CreateDirectory((folder / "MADE/one").c_str());
    // The assert's text is the failed expression itself, so changing that line in the file system
    // means changing it here.
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"CreateDirectories(fullPathDirectory) == 0"});
    // The existing folder was found in its own case, and no second one was made beside it.
    EXPECT_FALSE(fs::exists(folder / "MADE"));

    capture.Clear();
    PosixFileSystemWriteBytesTo(nested + "/file.txt", "x");
    fileSystem.DeleteDirectory((folder / "made").c_str());
    EXPECT_FALSE(fs::exists(folder / "made"));
    EXPECT_TRUE(capture.IsClean());

    // Inside the user folder too.
    FilePath record;
    fileSystem.GetUserFilePath(record, "Record");
    fileSystem.DeleteDirectory(record);
    EXPECT_FALSE(fs::exists(record.GetBuffer()));
    // Only the requested folder went; the user folder above it stays.
    EXPECT_TRUE(fs::is_directory(folder.DataHome() + "/Varnholt Games/Kestu"));
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(PosixFileSystemTest, DeletingAFolderRemovesLinksButNotWhatTheyPointTo)
{
    ScopedTempFolder outside;
    PosixFileSystemWriteBytesTo(outside / "keep/precious.txt", "p");
    fs::create_directories(folder / "doomed");
    // Deletion has to remove this link as an entry. Descending into it would empty a folder
    // elsewhere.
    fs::create_directory_symlink(outside / "keep", folder / "doomed/link");
    fileSystem.DeleteDirectory((folder / "doomed").c_str());
    EXPECT_FALSE(fs::exists(folder / "doomed"));
    EXPECT_EQ(PosixFileSystemReadBytesOf(outside / "keep/precious.txt"), "p");
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(PosixFileSystemTest, DeletionOutsideTheUserAndTemporaryFoldersIsRefused)
{
    // A folder of the system's temporary folder that is not the program's own is outside both.
    const ScopedTempFolder outside = ScopedTempFolder::OutsideTheProgram();
    ASSERT_TRUE(outside.IsValid());
    const std::string outsidePath = outside / "stay.txt";
    PosixFileSystemWriteBytesTo(outsidePath, "stay");
    // The second argument decides whether a failure is reported: with false the refusal shows only
    // in the result, with true the same refusal gives an error line.
    EXPECT_FALSE(fileSystem.DeleteFile(outsidePath.c_str(), false));
    EXPECT_TRUE(capture.IsClean());
    EXPECT_FALSE(fileSystem.DeleteFile(outsidePath.c_str(), true));
    EXPECT_TRUE(fs::exists(outsidePath));
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_EQ(capture.Errors()[0],
              "Failed to delete file: " + outsidePath + " (Refused: outside the user and temporary folders)");

    struct Case
    {
        std::string path;
        const char* reason;
    };
    // The folders that permit deletion are themselves refused; only what lies inside them may go.
    // The long row of ".." climbs to the root, where further steps change nothing, and ends at
    // /usr/share. A path whose parent is missing cannot be resolved and is refused too.
    const Case refusals[] = {
        {"", "Refused: empty path"},
        {"/", "Refused: root folder"},
        {"//", "Refused: root folder"},
        {"/usr", "Refused: outside the user and temporary folders"},
        {folder / "../../../../../../../../usr/share", "Refused: outside the user and temporary folders"},
        {fs::temp_directory_path().string(), "Refused: outside the user and temporary folders"},
        {PosixFileSystem::ProgramTempFolder(), "Refused: outside the user and temporary folders"},
        {folder / "missing/deeper", "Refused: the path cannot be resolved"},
    };
    for (const Case& test : refusals)
    {
        capture.Clear();
        const char* reason = "";
        EXPECT_FALSE(fileSystem.IsDeletable(test.path.c_str(), reason)) << test.path;
        EXPECT_STREQ(reason, test.reason) << test.path;
        // Really calls the deletion with these paths, so IsDeletable is all that stands between
        // this test and the folders it names. The error must carry the same reason as the query.
        fileSystem.DeleteDirectory(test.path.c_str());
        EXPECT_EQ(capture.Errors(),
                  std::vector<std::string>{"Failed to delete directory: " + test.path + " (" + test.reason + ")"});
    }
    EXPECT_TRUE(fs::is_directory("/usr"));

    // A link out of the temporary folder does not carry deletion with it.
    ScopedTempFolder other;
    fs::create_directories(other / "sub");
    const std::string link = folder / "out";
    // Only IsDeletable is asked from here on; nothing behind this link is ever deleted.
    fs::create_directory_symlink(fs::path("/usr"), link);
    const char* reason = "";
    EXPECT_FALSE(fileSystem.IsDeletable((link + "/share").c_str(), reason));
    // The link is an entry of the temporary folder and may go, while a path through it ends at
    // /usr/share and may not.
    EXPECT_TRUE(fileSystem.IsDeletable(link.c_str(), reason));
}

TEST_F(PosixFileSystemTest, DeletionJudgesThePathTheSystemWouldFollow)
{
    const ScopedTempFolder outside = ScopedTempFolder::OutsideTheProgram();
    ASSERT_TRUE(outside.IsValid());
    PosixFileSystemWriteBytesTo(outside / "inner/victim.txt", "v");
    PosixFileSystemWriteBytesTo(outside / "inner/gone/kept.txt", "k");
    FilePath user;
    fileSystem.GetUserFilePath(user, "Record");
    // The link lies in the user folder but leads to "inner" outside it.
    const std::string link = std::string(user.GetBuffer()) + "/link";
    fs::create_directory_symlink(outside / "inner", link);

    // Written, the paths end inside the user folder; followed, they end outside it.
    const std::string file = link + "/../victim.txt";
    // Followed the same way, this names the real folder inner/gone, so a check on the text alone
    // would let its content be deleted.
    const std::string folderPath = link + "/../inner/gone";
    EXPECT_FALSE(fileSystem.DeleteFile((link + "/victim.txt").c_str(), false));
    EXPECT_FALSE(fileSystem.DeleteFile(file.c_str(), false));
    EXPECT_TRUE(capture.IsClean());
    fileSystem.DeleteDirectory(folderPath.c_str());
    EXPECT_EQ(capture.Errors(), std::vector<std::string>{"Failed to delete directory: " + folderPath +
                                                         " (Refused: outside the user and temporary folders)"});
    EXPECT_EQ(PosixFileSystemReadBytesOf(outside / "inner/victim.txt"), "v");
    EXPECT_EQ(PosixFileSystemReadBytesOf(outside / "inner/gone/kept.txt"), "k");

    // The link itself is the user's to delete; what it pointed to stays.
    capture.Clear();
    EXPECT_TRUE(fileSystem.DeleteFile(link.c_str(), true));
    // symlink_status looks at the link itself; a plain exists would follow it and answer for its
    // target.
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
    EXPECT_EQ(PosixFileSystemReadBytesOf(outside / "inner/victim.txt"), "v");
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(PosixFileSystemTest, FileDeletion)
{
    const std::string path = folder / "Gone.txt";
    PosixFileSystemWriteBytesTo(path, "x");
    // Deletion finds names in any case, as opening does.
    EXPECT_TRUE(fileSystem.DeleteFile((folder / "gone.TXT").c_str(), true));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(capture.IsClean());

    // The file is gone by now. The same failure is silent first and then reported with the
    // system's reason.
    EXPECT_FALSE(fileSystem.DeleteFile(path.c_str(), false));
    EXPECT_TRUE(capture.IsClean());
    EXPECT_FALSE(fileSystem.DeleteFile(path.c_str(), true));
    EXPECT_EQ(capture.Errors(),
              std::vector<std::string>{"Failed to delete file: " + path + " (No such file or directory)"});
}

TEST_F(PosixFileSystemTest, CopyRenameAndAttributes)
{
    const std::string source = folder / "source.txt";
    const std::string copy = folder / "copy.txt";
    PosixFileSystemWriteBytesTo(source, "first");
    // Longer than the source on purpose: a copy that did not shorten the target would leave the
    // tail of this text behind "first".
    PosixFileSystemWriteBytesTo(copy, "old content that is longer");
    EXPECT_TRUE(fileSystem.CopyFile(source.c_str(), copy.c_str()));
    EXPECT_EQ(PosixFileSystemReadBytesOf(copy), "first");
    // A failed copy, like the failed rename below, is told by its result alone; the later IsClean
    // proves that nothing was printed.
    EXPECT_FALSE(fileSystem.CopyFile((folder / "none.txt").c_str(), copy.c_str()));

    const std::string renamed = folder / "renamed.txt";
    // Rename answers zero for success, unlike the calls around it that return true.
    EXPECT_EQ(fileSystem.Rename(copy.c_str(), renamed.c_str()), 0);
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_NE(fileSystem.Rename(copy.c_str(), renamed.c_str()), 0);

    FileInfo info;
    ASSERT_TRUE(fileSystem.GetFileInfo(info, renamed.c_str()));
    EXPECT_FALSE(info.isReadOnly);
    EXPECT_TRUE(fileSystem.SetReadOnly(renamed.c_str(), true, true));
    ASSERT_TRUE(fileSystem.GetFileInfo(info, renamed.c_str()));
    EXPECT_TRUE(info.isReadOnly);
    EXPECT_TRUE(fileSystem.SetReadOnly(renamed.c_str(), false, true));
    ASSERT_TRUE(fileSystem.GetFileInfo(info, renamed.c_str()));
    EXPECT_FALSE(info.isReadOnly);
    EXPECT_TRUE(capture.IsClean());

    EXPECT_FALSE(fileSystem.SetReadOnly((folder / "none.txt").c_str(), true, true));
    EXPECT_EQ(capture.Errors(), std::vector<std::string>{"Failed to change file IsReadOnly: " + folder / "none.txt"});
}

TEST_F(PosixFileSystemTest, WriteTimes)
{
    const std::string older = folder / "older.txt";
    const std::string newer = folder / "newer.txt";
    PosixFileSystemWriteBytesTo(older, "a");
    PosixFileSystemWriteBytesTo(newer, "b");
    // Sets the time relative to the other file, which gives an exact difference without waiting.
    fs::last_write_time(older, fs::last_write_time(newer) - std::chrono::seconds(10));
    uint64_t olderTime = 0;
    uint64_t newerTime = 0;
    ASSERT_TRUE(fileSystem.GetLastWriteTime(olderTime, older.c_str()));
    ASSERT_TRUE(fileSystem.GetLastWriteTime(newerTime, newer.c_str()));
    // File times count steps of 100 nanoseconds, so 10 seconds are 10 * 10,000,000 = 100,000,000.
    EXPECT_EQ(newerTime - olderTime, 100000000u);
    // The sign follows the order of the arguments: -1 when the first time is the earlier one.
    EXPECT_EQ(fileSystem.CompareFileTimes(olderTime, newerTime), -1);
    EXPECT_EQ(fileSystem.CompareFileTimes(newerTime, olderTime), 1);
    EXPECT_EQ(fileSystem.CompareFileTimes(newerTime, newerTime), 0);
    EXPECT_FALSE(fileSystem.GetLastWriteTime(olderTime, (folder / "none").c_str()));
}

TEST_F(PosixFileSystemTest, TheProgramFile)
{
    FilePath path;
    fileSystem.GetAppFullFileName(path);
    // The name of the test program's own file, so renaming the build target means changing it
    // here.
    EXPECT_EQ(fs::path(path.GetBuffer()).filename(), "KestuTests");
    FilePath directory;
    fileSystem.GetAppDirectory(directory);
    EXPECT_EQ(std::string(directory), fs::path(path.GetBuffer()).parent_path().string());
}

TEST_F(PosixFileSystemTest, DialogsAreBuiltFromTheirParameters)
{
    std::vector<std::vector<std::string>> calls;
    std::string answer;
    // Takes the place of the external dialog program: it records the arguments and gives the
    // prepared answer. An empty answer returns false, as when the user cancels.
    fileSystem.SetDialogRunner([&](const std::vector<std::string>& arguments, std::string& output) {
        calls.push_back(arguments);
        output = answer;
        return !answer.empty();
    });
    FileDialogParams params;
    FileDialogFilter& replays = params.filters.PushBack();
    replays.description = "Replays";
    replays.pattern = "*.replay";
    FileDialogFilter& images = params.filters.PushBack();
    images.description = "Images";
    images.pattern = "*.png;*.bmp";
    params.initialFolder = "/home/player/Record";
    params.defaultExtension = ".replay";

    FilePath chosen;
    // The answer ends with a line break, as a program prints it, which must not become part of the
    // path.
    answer = "/home/player/Record/match.replay\n";
    EXPECT_STREQ(fileSystem.ShowOpenFileDialog(chosen, params), "/home/player/Record/match.replay");
    ASSERT_EQ(calls.size(), 1u);
    // The folder gets a slash at its end, which marks it as a folder and not a file to select. The
    // patterns of one filter are separated by spaces instead of semicolons, and a filter for all
    // files is added last.
    EXPECT_EQ(calls[0],
              (std::vector<std::string>{"--file-selection", "--title=Open", "--filename=/home/player/Record/",
                                        "--file-filter=Replays | *.replay", "--file-filter=Images | *.png *.bmp",
                                        "--file-filter=All Files (*.*) | *"}));

    answer = "/home/player/saved\n";
    // The default extension is added only when the chosen name has none: "saved" becomes
    // "saved.replay", while "saved.bin" further down stays as it is.
    EXPECT_STREQ(fileSystem.ShowSaveFileDialog(chosen, params), "/home/player/saved.replay");
    EXPECT_EQ(calls[1][1], "--save");
    answer = "/home/player/saved.bin\n";
    EXPECT_STREQ(fileSystem.ShowSaveFileDialog(chosen, params), "/home/player/saved.bin");

    answer = "/home/player\n";
    EXPECT_STREQ(fileSystem.ShowFolderDialog(chosen, params), "/home/player");
    EXPECT_EQ(calls.back()[1], "--directory");

    answer.clear();
    // Cancelling gives an empty path, although the buffer still holds the previous choice.
    EXPECT_STREQ(fileSystem.ShowOpenFileDialog(chosen, params), "");
    EXPECT_STREQ(fileSystem.ShowSaveFileDialog(chosen, params), "");
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(PosixFileSystemTest, DialogsAreNeverShownWhenSwitchedOff)
{
    const char* saved = std::getenv("KESTU_NO_DIALOGS");
    const std::string savedValue = saved != nullptr ? saved : "";
    setenv("KESTU_NO_DIALOGS", "1", 1);
    FileDialogParams params;
    // Holds old text, so the test also shows that a suppressed dialog clears the result.
    FilePath chosen = "stale";
    EXPECT_STREQ(fileSystem.ShowOpenFileDialog(chosen, params), "");
    // Restores the variable exactly, including the case where it was not set, before an ASSERT can
    // end the test.
    if (saved != nullptr)
        setenv("KESTU_NO_DIALOGS", savedValue.c_str(), 1);
    else
        unsetenv("KESTU_NO_DIALOGS");
    ASSERT_EQ(capture.Prints().size(), 1u);
    EXPECT_EQ(capture.Prints()[0], "File dialog not shown (dialogs are switched off); taken as cancelled\n");
}

TEST_F(PosixFileSystemTest, UserFoldersInTheCurrentFolder)
{
    const fs::path previous = fs::current_path();
    // The current folder belongs to the whole process, so it is changed only for the two calls and
    // set back before the checks.
    fs::current_path(folder.Path());
    FilePath path;
    folder.Info().mode = UserFilePathInfo::kModeCurrentFolder;
    folder.Info().baseFolderName = "User";
    const std::string shared = fileSystem.GetUserFilePath(path, "Setting");
    folder.Info().mode = UserFilePathInfo::kModeCurrentFolderPerProcess;
    const std::string perProcess = fileSystem.GetUserFilePath(path, "Setting");
    fs::current_path(previous);

    // The system reports the current folder with its links resolved, so the expected path has to
    // be resolved as well.
    const std::string root = fs::canonical(folder.Path()).string();
    EXPECT_EQ(shared, root + "/User/Setting");
    // In this mode the process id becomes a level of its own, which keeps programs running at the
    // same time apart.
    EXPECT_EQ(perProcess, root + "/User/" + std::to_string(getpid()) + "/Setting");
    EXPECT_TRUE(fs::is_directory(perProcess));
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(PosixFileSystemTest, EveryThreadTakesFilesFromAPoolOfItsOwn)
{
    // Counted before the threads start, so that pools which exist already do not matter.
    const int32_t poolsBefore = pools.Registry().Count();
    std::vector<std::thread> workers;
    for (int worker = 0; worker < 4; ++worker)
    {
        // The number is captured by value, since the loop changes it while the threads run.
        workers.emplace_back([this, worker] {
            for (int i = 0; i < 20; ++i)
            {
                const std::string path = folder / ("worker" + std::to_string(worker) + ".txt");
                File* file = fileSystem.OpenFile(path.c_str(), FileAccess::Append, FileTranslation::Text);
                // An expectation is not needed here: leaving early makes the file too short, and
                // the size check below fails.
                if (file == nullptr)
                    return;
                file->Print("%d\n", i);
                fileSystem.CloseFile(file);
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    // One new pool for each thread, not one for each of its 20 opens, and still registered after
    // the threads have ended.
    EXPECT_EQ(pools.Registry().Count(), poolsBefore + 4);
    for (int worker = 0; worker < 4; ++worker)
        EXPECT_EQ(fs::file_size(folder / ("worker" + std::to_string(worker) + ".txt")),
                  10u * 2u + 10u * 3u); // "0\n" to "19\n"
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(PosixFileSystemTest, ShellOpenHandsTheOpenerTheFileAddressOfAnExistingPath)
{
    FakeDesktopOpener opener;
    PosixFileSystemWriteBytesTo(folder.Path() + "/Reports/Match Log.txt", "text");
    // The opener receives the resolved path, so the expected one is resolved too in case the
    // temporary folder lies behind a link.
    const std::string real = fs::canonical(folder.Path()).string();
    const struct
    {
        std::string file;
        std::string folder;
        std::string opened;
    } cases[] = {
        // A name from data, inside the working folder.
        {"reports\\match log.TXT", folder.Path(), real + "/Reports/Match Log.txt"},
        {folder.Path() + "/Reports", "", real + "/Reports"},
    };
    for (const auto& item : cases)
    {
        SCOPED_TRACE(item.file);
        // Drops the previous call's record, so that waiting cannot return an old address.
        opener.Forget();
        EXPECT_TRUE(fileSystem.ShellOpen(item.file.c_str(), item.folder.c_str()));
        // The fake opener ends each argument with "|", so this also proves that exactly one was
        // passed.
        EXPECT_EQ(opener.WaitForArguments(), SdlDesktopOpener::MakeFileAddress(item.opened) + "|");
    }
    EXPECT_TRUE(capture.IsClean());

    // What does not exist is never handed on, and an address is no path.
    opener.Forget();
    EXPECT_FALSE(fileSystem.ShellOpen("missing.txt", folder.Path().c_str()));
    // The address is looked up as a file name, is not found and is reported like any other missing
    // path.
    EXPECT_FALSE(fileSystem.ShellOpen("https://example.invalid/", nullptr));
    EXPECT_EQ(capture.Errors().size(), 2u);
    EXPECT_FALSE(opener.HasRun());
}
