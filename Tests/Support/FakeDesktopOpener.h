// A stand-in for the desktop's opener (xdg-open) on PATH for the length of a test
// scope: it notes its arguments, each followed by "|". The opener runs on its own,
// so WaitForArguments waits for the note (written aside and renamed, so it is never
// read half written).
#pragma once

#include "Support/ScopedEnvironment.h"
#include "Support/ScopedTempFolder.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

class FakeDesktopOpener
{
public:
    FakeDesktopOpener()
    {
        const std::filesystem::path opener = std::filesystem::path(folder.Path()) / "xdg-open";
        std::ofstream script(opener);
        script << "#!/bin/sh\nprintf '%s|' \"$@\" > '" << ArgumentsPath() << ".part' && mv '" << ArgumentsPath()
               << ".part' '" << ArgumentsPath() << "'\n";
        script.close();
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        environment.Set("PATH", folder.Path() + ":" + (path != nullptr ? path : "/usr/bin:/bin"));
    }

    // The arguments of the opener's run; empty when it has not run within a few seconds.
    std::string WaitForArguments() const
    {
        for (int i = 0; i < 500 && !std::filesystem::exists(ArgumentsPath()); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return ReadArguments();
    }
    // Gives a refused request the time in which an opener would have run, then tells whether one did.
    bool HasRun() const
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return std::filesystem::exists(ArgumentsPath());
    }
    void Forget() const { std::filesystem::remove(ArgumentsPath()); }

private:
    std::string ArgumentsPath() const { return folder.Path() + "/arguments"; }
    std::string ReadArguments() const
    {
        std::ifstream file(ArgumentsPath());
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    ScopedTempFolder folder;
    ScopedEnvironment environment;
};
