// Keeps a folder of the files runs leave behind to the newest few runs. Every such file carries
// its run's start stamp (MakeTimeStamp) in its name; the files of the runs past the newest ones
// are deleted. Names in the earlier stamp form (month name, day, hour, minute, second: Mar5_14_3_9)
// count as one run older than any other; names without a stamp are left alone.
#pragma once

#include <cstdint>
#include <string>

class RunFilePruner
{
public:
    // The files directly in the folder (not in its sub-folders) whose run is not among the
    // runsKept newest, the current run counted among them, are deleted; answers how many were.
    static int32_t Prune(const char* folder, const char* currentStamp, int32_t runsKept);
    // The run a file name belongs to: its stamp; "" for the earlier stamp form; false without one.
    static bool FindRun(const char* fileName, std::string& run);
};
