/*
 * Exercises the loader's path from a queued job, through the read on its own thread, to the
 * hand-over in FinalizeJobs, which the test calls itself. The recording listener notes each
 * outcome in order of arrival, and FinalizeUntil polls until enough have come in. The tests cover
 * good banks, banks that fail, jobs withdrawn halfway and a stop with work left. Sound data
 * belongs to the fixture and must outlive the jobs that point to it.
 */
#include "CorePlatform/OpenAl/OpenAlSoundLoader.h"

#include "CorePlatform/OpenAl/OpenAlSoundData.h"
#include "CorePlatform/OpenAl/OpenAlSoundLoadListener.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <list>
#include <string>
#include <thread>
#include <vector>

namespace
{
// Holds copies rather than pointers, because the read buffer goes back to the loader's pool after
// the hand-over. For a failed job the bytes stay empty.
struct LoadResult
{
    std::string fileName;
    bool loaded;
    std::string bytes;
};

// The loader is given this listener only through FinalizeJobs, so results grows on the test's
// thread and needs no lock.
class OpenAlSoundLoaderRecordingListener : public OpenAlSoundLoadListener
{
public:
    void FinalizeSoundDataLoadRequest(OpenAlSoundData* soundData, const uint8_t* buffer, uint32_t size) override
    {
        results.push_back({soundData->fileName.GetBuffer(), true, std::string(buffer, buffer + size)});
    }

    void FailSoundDataLoadRequest(OpenAlSoundData* soundData) override
    {
        results.push_back({soundData->fileName.GetBuffer(), false, std::string()});
    }

    std::vector<LoadResult> results;
};

class OpenAlSoundLoaderTest : public ::testing::Test
{
protected:
    // The loader is handed the address of the element. A std::list keeps addresses valid as it
    // grows, where a vector could move its elements under a queued job.
    OpenAlSoundData& Data(const char* fileName)
    {
        datas.emplace_back();
        datas.back().fileName = fileName;
        return datas.back();
    }

    // Finalizes until count results arrived, for at most five seconds.
    void FinalizeUntil(size_t count)
    {
        // Running out of time is not reported here, so callers check the number of results
        // themselves. The sleep is skipped once the count is reached.
        for (int32_t i = 0; i < 5000 && listener.results.size() < count; ++i)
        {
            loader.FinalizeJobs(listener);
            if (listener.results.size() < count)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    OutputCapture capture;
    PoolRegistryScope pools;
    ScopedDataFolder data;
    OpenAlSoundLoader loader;
    OpenAlSoundLoaderRecordingListener listener;
    std::list<OpenAlSoundData> datas;
};

TEST_F(OpenAlSoundLoaderTest, ReadsBanksOnItsThreadAndHandsThemOverOnTheMainThread)
{
    data.Write("Sound/chime.fsb", std::string("chime bank bytes"));
    data.Write("Sound/Drum.fsb", std::string(3000, 'd'));
    loader.Start();
    loader.AddJob(&Data("chime"));
    loader.AddJob(&Data("drum")); // another case than on disk
    FinalizeUntil(2);
    ASSERT_EQ(listener.results.size(), 2u);
    EXPECT_EQ(listener.results[0].fileName, "chime");
    EXPECT_TRUE(listener.results[0].loaded);
    EXPECT_EQ(listener.results[0].bytes, "chime bank bytes");
    EXPECT_EQ(listener.results[1].fileName, "drum");
    EXPECT_EQ(listener.results[1].bytes, std::string(3000, 'd'));
    // The read buffers went back to the pool for the next banks.
    EXPECT_EQ(loader.MemoryPool().UsedBufferCount(), 0);
    // One or two buffers may be free: it depends on whether the first came back before the second
    // bank was read.
    EXPECT_GE(loader.MemoryPool().FreeBufferCount(), 1);

    // The thread prints its end line as it finishes, so the stop has to come before the search for
    // that line.
    loader.Stop();
    EXPECT_TRUE(capture.IsClean());
    EXPECT_NE(
        std::find(capture.Prints().begin(), capture.Prints().end(), "THREAD BEGIN > OpenAlSoundLoader::ThreadFunc.\n"),
        capture.Prints().end());
    EXPECT_NE(
        std::find(capture.Prints().begin(), capture.Prints().end(), "THREAD END > OpenAlSoundLoader::ThreadFunc.\n"),
        capture.Prints().end());
}

TEST_F(OpenAlSoundLoaderTest, FailsTheJobOfABankThatIsMissingUnreadableOrTooLarge)
{
    data.Write("Sound/fine.fsb", std::string("fine"));
    // A folder with a bank's name is found by its path but cannot be read as a file.
    std::filesystem::create_directories(data.Path("Sound/folder.fsb"));
    const std::string huge = data.Write("Sound/huge.fsb", std::string());
    // Sets a length one byte over the limit, 52428801, without the test having to write that much
    // data.
    std::filesystem::resize_file(huge, OpenAlSoundLoader::kMaxSoundBankSize + 1);
    data.Write("Sound/empty.fsb", std::string());

    loader.Start();
    // The good bank is last, to show that the thread carries on after four failures in a row.
    for (const char* name : {"missing", "folder", "huge", "empty", "fine"})
        loader.AddJob(&Data(name));
    FinalizeUntil(5);
    loader.Stop();

    ASSERT_EQ(listener.results.size(), 5u);
    for (size_t i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(listener.results[i].fileName);
        EXPECT_FALSE(listener.results[i].loaded) << "a bank that cannot be had ends its job as failed";
    }
    EXPECT_TRUE(listener.results[4].loaded);
    EXPECT_EQ(listener.results[4].bytes, "fine");

    const std::vector<std::string>& errors = capture.Errors();
    // The exact number of reports is left open, and nothing is asked of the text for the folder.
    // The missing bank reports first and the empty one last, as the good bank after it adds no
    // error.
    ASSERT_GE(errors.size(), 4u);
    EXPECT_EQ(errors[0], "File not found: " + data.Path("Sound/missing.fsb") +
                             "\nReferenced from: OpenAlSoundLoader::UpdateInThread\n");
    const std::string tooLarge = "Sound bank " + huge + " has 52428801 bytes; a bank holds 1 to 52428800 bytes.";
    EXPECT_NE(std::find(errors.begin(), errors.end(), tooLarge), errors.end());
    EXPECT_EQ(errors.back(),
              "Sound bank " + data.Path("Sound/empty.fsb") + " has 0 bytes; a bank holds 1 to 52428800 bytes.");
}

TEST_F(OpenAlSoundLoaderTest, ReleasedSoundDataLoseTheirJobsWhereverTheyWait)
{
    for (const char* name : {"a", "b", "c", "d"})
        data.Write(std::string("Sound/") + name + ".fsb", std::string(name));
    loader.Start();
    OpenAlSoundData& a = Data("a");
    OpenAlSoundData& b = Data("b");
    OpenAlSoundData& c = Data("c");
    loader.AddJob(&a);
    loader.AddJob(&b);
    loader.AddJob(&c);
    // The second job for b means that removal must take out every job of that data and not stop at
    // the first match.
    loader.AddJob(&b);
    // Queued, loading or loaded: the jobs of b go wherever they are.
    loader.RemoveSoundData(&b);
    FinalizeUntil(2);
    // Fifty more rounds give a leftover job of b time to turn up, which two early results alone
    // would not rule out.
    for (int32_t i = 0; i < 50; ++i)
    {
        loader.FinalizeJobs(listener);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(listener.results.size(), 2u);
    EXPECT_EQ(listener.results[0].fileName, "a");
    EXPECT_EQ(listener.results[1].fileName, "c");

    // A loaded job that was never finalized is dropped too, and its buffer kept for reuse.
    OpenAlSoundData& d = Data("d");
    loader.AddJob(&d);
    // Polls the count instead of finalizing, since FinalizeJobs would hand the job over and leave
    // nothing to remove.
    for (int32_t i = 0; i < 5000 && loader.LoadedJobCount() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(loader.LoadedJobCount(), 1);
    loader.RemoveSoundData(&d);
    EXPECT_EQ(loader.LoadedJobCount(), 0);
    loader.FinalizeJobs(listener);
    EXPECT_EQ(listener.results.size(), 2u);
    loader.Stop();
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(OpenAlSoundLoaderTest, StopReturnsEveryJobLeftAndTearsThePoolsDown)
{
    data.Write("Sound/a.fsb", std::string("a"));
    loader.Start();
    // Nothing is finalized before the stop, so jobs may be queued, loading or loaded by then. The
    // three counts must add up to 0 and the listener must hear of none of them.
    for (int32_t i = 0; i < 60; ++i)
        loader.AddJob(&Data("a"));
    loader.Stop();
    EXPECT_FALSE(loader.IsRunning());
    EXPECT_EQ(loader.QueuedJobCount() + loader.LoadingJobCount() + loader.LoadedJobCount(), 0);
    EXPECT_TRUE(capture.IsClean()) << "no pool reports unreleased jobs or buffers";
    EXPECT_TRUE(listener.results.empty());

    // The loader starts again after a stop.
    loader.Start();
    loader.AddJob(&Data("a"));
    FinalizeUntil(1);
    loader.Stop();
    ASSERT_EQ(listener.results.size(), 1u);
    EXPECT_TRUE(listener.results[0].loaded);
}
} // namespace
