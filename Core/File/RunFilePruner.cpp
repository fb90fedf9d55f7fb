/*
 * Lists a folder's files, finds each one's run from its name and deletes those whose run is not
 * kept. FindRun searches the whole name for a full stamp before it tries the earlier form. Prune
 * sorts the distinct runs as text and cuts the list after runsKept. It needs g_fileSystem to be
 * set and deletes through it, so that class's limits on folders apply.
 */
#include "Core/File/RunFilePruner.h"

#include "Core/File/FilePathText.h"
#include "Core/File/FileSystem.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Utility/Output.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

namespace
{
// "0000-00-00_00-00-00": digits where the pattern has '0', the other characters as they stand.
constexpr const char* kStampPattern = "0000-00-00_00-00-00";
// Must equal the length of kStampPattern, which it indexes.
constexpr size_t kStampLength = 19;
constexpr const char* kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool IsStampAt(const char* text)
{
    for (size_t i = 0; i < kStampLength; ++i)
    {
        const char c = text[i];
        // Stopping at the terminator keeps a short name from being read past its end.
        if (c == '\0')
            return false;
        const bool matches =
            kStampPattern[i] == '0' ? std::isdigit(static_cast<unsigned char>(c)) != 0 : c == kStampPattern[i];
        if (!matches)
            return false;
    }
    return true;
}

// One to two digits; answers the characters taken.
size_t TakeNumber(const char* text)
{
    size_t length = 0;
    while (length < 2 && std::isdigit(static_cast<unsigned char>(text[length])) != 0)
        ++length;
    return length;
}

// A month's name, then four numbers joined by '_' (the day, the hour, the minute, the second).
bool IsEarlierStampAt(const char* text)
{
    bool isMonth = false;
    for (const char* month : kMonthNames)
        isMonth = isMonth || std::strncmp(text, month, 3) == 0;
    if (!isMonth)
        return false;
    const char* at = text + 3;
    for (int32_t number = 0; number < 4; ++number)
    {
        // The day follows the month directly, so '_' is required before the other three numbers
        // only.
        if (number > 0 && *at++ != '_')
            return false;
        const size_t length = TakeNumber(at);
        if (length == 0)
            return false;
        at += length;
    }
    // A further digit means the last number was too long: "Mar5_14_3_123" takes 12, finds the 3
    // and is refused.
    return std::isdigit(static_cast<unsigned char>(*at)) == 0;
}
} // namespace

bool RunFilePruner::FindRun(const char* fileName, std::string& run)
{
    run.clear();
    if (fileName == nullptr)
        return false;
    for (const char* at = fileName; *at != '\0'; ++at)
    {
        if (IsStampAt(at))
        {
            run.assign(at, kStampLength);
            return true;
        }
    }
    for (const char* at = fileName; *at != '\0'; ++at)
    {
        // A stamp starts a name or follows its prefix's separator.
        const bool startsPart = at == fileName || at[-1] == '-' || at[-1] == '_';
        // run stays empty here. "log_Mar5_14_3_9" is recognised, "logMar5_14_3_9" is not.
        if (startsPart && IsEarlierStampAt(at))
            return true;
    }
    return false;
}

int32_t RunFilePruner::Prune(const char* folder, const char* currentStamp, int32_t runsKept)
{
    if (!ASSERT(g_fileSystem != NULL) || !ASSERT(currentStamp != NULL) || folder == nullptr || folder[0] == '\0')
        return 0;
    DynamicVector<FilePath> paths;
    g_fileSystem->ListFiles(paths, folder, nullptr);
    FilePath fullFolder;
    const std::string folderText = FilePathText::WithForwardSlashes(g_fileSystem->GetFullPath(fullFolder, folder));
    struct RunFile
    {
        std::string run;
        std::string path;
    };
    std::vector<RunFile> files;
    // The current run takes a place even when it has no file in the folder yet, and runs is
    // therefore never empty.
    std::vector<std::string> runs{currentStamp};
    for (int32_t i = 0; i < paths.Count(); ++i)
    {
        const FilePathText::Parts parts = FilePathText::Split(paths[i].GetBuffer());
        // Only the folder's own files: a sub-folder is somebody else's.
        if (FilePathText::Join(folderText, "") != parts.folder)
            continue;
        RunFile file;
        if (!FindRun((parts.name + parts.extension).c_str(), file.run))
            continue;
        file.path = paths[i].GetBuffer();
        runs.push_back(file.run);
        files.push_back(std::move(file));
    }
    // Newest first: the stamps sort by time, the earlier form ("") after all of them.
    std::sort(runs.begin(), runs.end(), [](const std::string& a, const std::string& b) { return a > b; });
    // unique drops equal neighbours only, so it relies on the sort above.
    runs.erase(std::unique(runs.begin(), runs.end()), runs.end());
    // At least one run is kept, even for a runsKept of 0 or less, so kept.back() below exists.
    std::vector<std::string> kept(runs.begin(), runs.begin() + std::min<size_t>(runs.size(), std::max(runsKept, 1)));
    // The current run is kept even if others carry later stamps, as after the clock was set back.
    // With runs of the 5th, 4th and 3rd, runsKept 2 and the 3rd current, kept becomes the 5th and
    // the 3rd.
    if (std::find(kept.begin(), kept.end(), currentStamp) == kept.end())
        kept.back() = currentStamp;
    int32_t deletedCount = 0;
    for (const RunFile& file : files)
    {
        if (std::find(kept.begin(), kept.end(), file.run) != kept.end())
            continue;
        if (g_fileSystem->DeleteFile(file.path.c_str(), true))
            ++deletedCount;
    }
    return deletedCount;
}
