/*
 * Checks how EffectDefSystem turns effect names into shared definitions, and what it does with
 * missing files, damaged files, unloading and listeners. The fixture installs its own system and
 * file watcher as the globals, writes a Spark effect with one emitter into a scoped data folder
 * and calls Setup. Tests then look definitions up by name and read the errors and asserts from
 * OutputCapture. UnloadAll followed by Setup gives an empty registry again, which lets one test
 * load the same name many times.
 */
#include "Core/Effect/EffectDefSystem.h"

#include "Core/Data/FileWatcher.h"
#include "Core/Effect/EffectDef.h"
#include "Core/Effect/EffectDefListener.h"
#include "Core/Effect/EffectId.h"
#include "Support/EffectDefBuilder.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedEffectCore.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace
{
class EffectDefSystemTest : public testing::Test
{
protected:
    // The initializer list reads both globals before the body overwrites them; the destructor
    // needs the old values.
    EffectDefSystemTest()
        : previousSystem(g_effectDefSystem)
        , previousWatcher(g_fileWatcher)
    {
        g_effectDefSystem = &system;
        g_fileWatcher = &watcher;
        EffectDef spark("Spark", DataAddress());
        EffectDefBuilder::AddEmitter(spark, 10.0f);
        data.Write("Effect/Spark.effect", EffectDefBuilder::FileText(spark));
        system.Setup();
    }

    // A test may have unloaded the system itself, hence the check. Unloading comes before the
    // globals are restored, so it runs with the same watcher that was installed when the
    // definitions were loaded.
    ~EffectDefSystemTest() override
    {
        if (system.IsSetup())
            system.UnloadAll();
        g_fileWatcher = previousWatcher;
        g_effectDefSystem = previousSystem;
    }

    // Members are destroyed in reverse order, so the capture outlives everything that might still
    // report, and the watcher outlives the system whose definitions it watches.
    OutputCapture capture;
    ScopedEffectCore core;
    ScopedDataFolder data;
    FileWatcher watcher;
    EffectDefSystem system;
    EffectDefSystem* previousSystem;
    FileWatcher* previousWatcher;
};
}

TEST_F(EffectDefSystemTest, ANameWithFolderAndExtensionAndOneInCapitalsGiveOneWatchedDefinition)
{
    // The folder given is "Effects" while the file lies in "Effect", so the lookup has to reduce
    // the text to the bare name "Spark" and build the path from that.
    EffectDef* first = system.FindOrLoadEffectDef("Effects/Spark.effect");
    ASSERT_NE(nullptr, first);
    EXPECT_STREQ("Spark", first->name);
    EXPECT_EQ(1, first->particleEffectDef.emitters.Count());
    // Set up on load: the records exist.
    EXPECT_EQ(1, first->particleEffectDef.emitterNodes.Count());
    // Upper and lower case are treated alike: the same object comes back and the count stays at 1.
    EXPECT_EQ(first, system.FindOrLoadEffectDef("SPARK"));
    EXPECT_EQ(1, system.GetEffectDefCount());
    EXPECT_TRUE(watcher.IsWatched(&system, first));
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(EffectDefSystemTest, AMissingFileStillGivesARegisteredDefinitionWithoutEmitters)
{
    EffectDef* missing = system.FindOrLoadEffectDef("Nowhere");
    ASSERT_NE(nullptr, missing);
    EXPECT_TRUE(missing->particleEffectDef.emitters.IsEmpty());
    // The second lookup finds the registered definition and does not try the file again, so only
    // one error is expected in total.
    EXPECT_EQ(missing, system.FindOrLoadEffectDef("nowhere"));
    ASSERT_EQ(1u, capture.Errors().size());
    EXPECT_NE(std::string::npos, capture.Errors()[0].find("File not found")) << capture.Errors()[0];
}

TEST_F(EffectDefSystemTest, AnIdResolvesOncePerGenerationAndAnEmptyOneNever)
{
    EXPECT_FALSE(EffectId().IsValid());
    // Creating an empty id loads nothing.
    EXPECT_EQ(0, system.GetEffectDefCount());

    EffectId id("Spark");
    EffectDef* first = id.GetDef();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, id.GetDef());

    system.UnloadAll();
    EXPECT_EQ(0, system.GetEffectDefCount());
    // The old pointer serves only as a key for the watcher here; it must not be followed after the
    // unload.
    EXPECT_FALSE(watcher.IsWatched(&system, first));
    system.Setup();
    // The id has already resolved once, so it must notice the new generation instead of returning
    // its old pointer. The count of 1 shows that a definition was loaded again; comparing pointers
    // would prove little, since a new object may get the old address.
    EffectDef* again = id.GetDef();
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(1, system.GetEffectDefCount());
    EXPECT_EQ(1, again->particleEffectDef.emitters.Count());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(EffectDefSystemTest, ListenersAreKeptOnceEachAndAtMostTen)
{
    struct Listener : EffectDefListener
    {
        void OnEffectDefReloaded(EffectDef&) override {}
    } listeners[EffectDefSystem::kMaxListeners + 1];
    for (int32_t i = 0; i < EffectDefSystem::kMaxListeners; ++i)
        system.AddListener(&listeners[i]);
    EXPECT_TRUE(capture.IsClean());
    // The list is full by now. The known listener trips the duplicate check and the extra one
    // trips the capacity check, each with one assert in that order.
    system.AddListener(&listeners[0]);
    system.AddListener(&listeners[EffectDefSystem::kMaxListeners]);
    EXPECT_EQ((std::vector<std::string>{"Find(newElement) == End()", "CanPushBack()"}), capture.Asserts());
    // The listeners are locals and are gone before the fixture's destructor unloads the system, so
    // they have to be taken out here.
    for (Listener& listener : listeners)
        system.RemoveListener(&listener);
}

namespace
{
// Binary mode keeps the line ends as they are in the file. A file that cannot be opened gives an
// empty string, which the caller checks for.
std::string ReadShippedEffect(const std::string& name)
{
    std::ifstream file(std::string(TestPaths::DataDir()) + "/Effect/" + name + ".effect", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Replaces the first occurrence only: "min 0.5" becomes "min x.5" when "min 0." is swapped for
// "min x.". If the text to replace is absent the result is empty, so a damage that did not apply
// is noticed instead of passing as an intact file.
std::string ReplacedOnce(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    return at == std::string::npos ? std::string() : text.replace(at, from.size(), to);
}
} // namespace

// A damaged copy of a shipped effect is said once, naming its file, where its bytes are read: the
// definition still exists, and one the read refused shows nothing rather than half of what it held.
TEST_F(EffectDefSystemTest, ADamagedOrMissingEffectFileIsReportedOnceNamingIt)
{
    // The label appears in the failure trace and also marks the one case, "empty", whose result
    // may be an empty string.
    struct Damage
    {
        const char* what;
        std::function<std::string(const std::string&)> damage;
        bool isRefused;
    };
    // The cases range from no content to extra content. Cutting in the version keeps nine letters
    // of the word, so the file ends in "versionNu".
    const Damage damages[] = {
        {"empty", [](const std::string&) { return std::string(); }, true},
        {"only a blank", [](const std::string&) { return std::string(" "); }, true},
        {"only the form line", [](const std::string&) { return std::string("TXT\r\n"); }, true},
        {"cut in half", [](const std::string& text) { return text.substr(0, text.size() / 2); }, true},
        {"cut in its version", [](const std::string& text) { return text.substr(0, text.find("versionNumber") + 9); },
         true},
        // The value is refused with its report and its field keeps its default: the rest still shows.
        {"a word for a number", [](const std::string& text) { return ReplacedOnce(text, "min 0.", "min x."); }, false},
        {"a tail of junk", [](const std::string& text) { return text + "junk 12\r\n"; }, false},
    };
    for (const char* name : {"Cast_Gather", "Trailing_Projectile"})
    {
        const std::string shipped = ReadShippedEffect(name);
        ASSERT_FALSE(shipped.empty()) << name;
        for (const Damage& damage : damages)
        {
            SCOPED_TRACE(testing::Message() << name << ", " << damage.what);
            const std::string damaged = damage.damage(shipped);
            ASSERT_TRUE(!damaged.empty() || std::string(damage.what) == "empty");
            data.Write(std::string("Effect/") + name + ".effect", damaged);
            // Cleared after the file is written, so the single expected error can only come from
            // the lookup.
            capture.Clear();
            EffectDef* def = system.FindOrLoadEffectDef(name);
            ASSERT_NE(def, nullptr);
            EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
            ASSERT_EQ(capture.Errors().size(), 1u) << testing::PrintToString(capture.Errors());
            EXPECT_NE(capture.Errors()[0].find(std::string(name) + ".effect"), std::string::npos)
                << capture.Errors()[0];
            // The other cases load with an error, and nothing is claimed here about their
            // emitters.
            if (damage.isRefused)
            {
                EXPECT_TRUE(def->particleEffectDef.emitters.IsEmpty());
                EXPECT_TRUE(def->particleEffectDef.emitterNodes.IsEmpty());
            }
            // Without this reset the next lookup would return the registered definition and never
            // read the newly damaged file.
            system.UnloadAll();
            system.Setup();
        }
        // Missing: the data system says so, and the name still gives a definition that shows nothing.
        std::filesystem::remove(data.Path(std::string("Effect/") + name + ".effect"));
        capture.Clear();
        // The registry was emptied after the last case, so this lookup has to go to the folder,
        // where the file no longer exists.
        EffectDef* missing = system.FindOrLoadEffectDef(name);
        ASSERT_NE(missing, nullptr);
        EXPECT_TRUE(missing->particleEffectDef.emitters.IsEmpty());
        EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
        ASSERT_EQ(capture.Errors().size(), 1u) << testing::PrintToString(capture.Errors());
        EXPECT_NE(capture.Errors()[0].find(std::string(name) + ".effect"), std::string::npos) << capture.Errors()[0];
        system.UnloadAll();
        system.Setup();
    }
}
