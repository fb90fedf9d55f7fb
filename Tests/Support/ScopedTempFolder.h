// A fresh folder under the program's temporary folder for the length of a test,
// removed with everything in it afterwards. With a user folder it also points
// XDG_DATA_HOME into it and describes the usual user folder ("Varnholt Games",
// then the product name) there, restoring both afterwards. OutsideTheProgram
// makes one beside the program's temporary folder instead, where the program
// may not delete.
#pragma once

#include "Core/File/UserFilePathInfo.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>

class ScopedTempFolder
{
public:
    explicit ScopedTempFolder(bool withUserFolder = false)
        // Inside the program's own temporary folder, where the file system may delete.
        : ScopedTempFolder(std::filesystem::temp_directory_path() / "Kestu", withUserFolder)
    {
    }

    // In the system's temporary folder, outside the program's own and outside any user folder.
    static ScopedTempFolder OutsideTheProgram()
    {
        return ScopedTempFolder(std::filesystem::temp_directory_path(), false);
    }

    ~ScopedTempFolder()
    {
        if (hasUserFolder)
        {
            g_userFilePathInfo = savedUserFilePathInfo;
            if (hadDataHome)
                setenv("XDG_DATA_HOME", savedDataHome.c_str(), 1);
            else
                unsetenv("XDG_DATA_HOME");
        }
        if (!path.empty())
        {
            std::error_code error;
            std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                         error);
            std::filesystem::remove_all(path, error);
        }
    }

    ScopedTempFolder(const ScopedTempFolder&) = delete;
    ScopedTempFolder& operator=(const ScopedTempFolder&) = delete;

    // False when the folder could not be made.
    bool IsValid() const { return !path.empty(); }
    const std::string& Path() const { return path; }
    std::string operator/(const std::string& name) const { return path + "/" + name; }
    // $XDG_DATA_HOME while the folder lives.
    const std::string& DataHome() const { return dataHome; }
    UserFilePathInfo& Info() { return userFilePathInfo; }

private:
    ScopedTempFolder(const std::filesystem::path& base, bool withUserFolder)
    {
        mkdir(base.c_str(), 0700);
        std::string pattern = (base / "kestu-test-XXXXXX").string();
        path = mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
        if (!withUserFolder)
            return;
        const char* previous = std::getenv("XDG_DATA_HOME");
        hadDataHome = previous != nullptr;
        if (hadDataHome)
            savedDataHome = previous;
        dataHome = path + "/data";
        setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
        savedUserFilePathInfo = g_userFilePathInfo;
        userFilePathInfo.mode = UserFilePathInfo::kModeLocalAppData;
        userFilePathInfo.rootFolderName = "Varnholt Games";
        userFilePathInfo.appFolderName = "Kestu";
        g_userFilePathInfo = &userFilePathInfo;
        hasUserFolder = true;
    }

    std::string path;
    std::string dataHome;
    bool hasUserFolder = false;
    bool hadDataHome = false;
    std::string savedDataHome;
    UserFilePathInfo userFilePathInfo;
    UserFilePathInfo* savedUserFilePathInfo = nullptr;
};
