// The account's completed tutorials on a client logged in to the fake service: registrations sent
// (again while no answer came), an Ok answer applying its good changes and setting the flag, a
// refusal and an answer of an unknown type leaving the flags as they were, every answer announced;
// the cloud file as a table of texts, and the file written after a completion reading back.
#include "Game/Qor/Resources/QorAccountTutorials.h"

#include "Game/Qor/Generated/RegisterCompletedTutorialRequest.h"
#include "Game/Qor/Generated/RegisterCompletedTutorialResponse.h"
#include "Support/JsonErrorLines.h"
#include "Support/MemoryOnlinePlatform.h"
#include "Support/OutputCapture.h"
#include "Support/QorClientScene.h"
#include "Support/ScopedSteam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Keeps how many good changes each announcement carried, while the answer still lived.
class TutorialSignals : public QorSlot
{
public:
    void OnSignal(QorSignal& signal) override
    {
        // A missing list is kept as -1, which tells it apart from an empty list's 0. The number is
        // taken during the call, so nothing points into the answer afterwards.
        goodChangeCounts.push_back(signal.goodChanges != nullptr ? signal.goodChanges->Count() : -1);
    }
    // Gets one element per announcement, so comparing the whole vector also checks how many there
    // were.
    std::vector<int32_t> goodChangeCounts;
};

class QorAccountTutorialsTest : public testing::Test
{
protected:
    QorAccountTutorialsTest() { signals.WatchSignals({QorSignalType::TutorialCompletionRegistered}); }
    // Members die in reverse order, the signals before the scene. Disconnecting in the
    // destructor's body happens while both still live.
    ~QorAccountTutorialsTest() override { scene.slots.DisconnectSlot(signals); }

    // The service's answer, pumped until its log line shows.
    bool Answer(Qor::TutorialType type, Qor::StatusCode status)
    {
        Qor::RegisterCompletedTutorialResponse answer;
        answer.tutorialType = type;
        answer.statusCode = status;
        // An empty change: applying it leaves a line, and needs no good library.
        answer.goodChanges.PushBack().goodName.Append("Chest-Tutorial");
        if (!scene.service.Send(answer))
            return false;
        // Type and status are both part of the awaited line, so an answer with another type or
        // status does not end the wait.
        const std::string line = std::string("OnRegisterCompletedTutorialResponse { TutorialType:") + ToString(type) +
                                 " , StatusCode:" + ToString(status) + " }";
        return scene.PumpUntil([&] { return scene.HasLine(line); });
    }
    bool SentType(Qor::TutorialType expected)
    {
        // Null when no such request came, which the return turns into a plain false. The cast
        // below relies on the message id that was asked for.
        const std::unique_ptr<Qor::Message> sent =
            scene.service.WaitForMessage(Qor::MessageId::RegisterCompletedTutorialRequest);
        return sent != nullptr &&
               static_cast<const Qor::RegisterCompletedTutorialRequest&>(*sent).tutorialType == expected;
    }

    QorClientScene scene;
    TutorialSignals signals;
    // Refers into the client of the scene, so the scene has to stay declared above it.
    QorAccountTutorials& tutorials = scene.client.AccountTutorials();
};

struct FileCase
{
    const char* name;
    // None: no file at all.
    std::optional<std::string> file;
    // The flags expected after the load, which starts with both of them set.
    bool duel;
    bool siege;
    // The JSON errors expected. A wrong version is not among them, as it has its own line and its
    // own flag below.
    Strings faults;
    bool isMismatched;
};
} // namespace

TEST_F(QorAccountTutorialsTest, ARegistrationIsSentEachTimeUntilAnOkAnswerCompletesTheTutorial)
{
    // Without a connection the call gives up and returns false. The same call succeeds after the
    // log-in, so the failed try leaves nothing behind that blocks it.
    EXPECT_FALSE(tutorials.RegisterCompletedTutorial(Qor::TutorialType::PracticeDuel)) << "not connected";
    ASSERT_TRUE(scene.LogIn());
    EXPECT_TRUE(tutorials.RegisterCompletedTutorialIfNotCompleted(Qor::TutorialType::PracticeDuel));
    EXPECT_TRUE(SentType(Qor::TutorialType::PracticeDuel));
    EXPECT_TRUE(tutorials.RegisterCompletedTutorial(Qor::TutorialType::PracticeDuel)) << "no waiting for the answer";
    EXPECT_TRUE(SentType(Qor::TutorialType::PracticeDuel));

    ASSERT_TRUE(Answer(Qor::TutorialType::PracticeDuel, Qor::StatusCode::Ok));
    EXPECT_TRUE(scene.HasLine("Ignoring empty AccountGoodChange")) << "the good changes applied";
    EXPECT_TRUE(tutorials.HasCompletedTutorial(Qor::TutorialType::PracticeDuel));
    // One of the two tutorials is done; the siege below completes the set.
    EXPECT_FALSE(tutorials.HasCompletedAllTutorials());
    EXPECT_TRUE(tutorials.isChanged);
    EXPECT_EQ(signals.goodChangeCounts, (std::vector<int32_t>{1}));

    // The two calls differ once the flag is set: this one returns false quietly, while
    // RegisterCompletedTutorial returns false and asserts. The assert list below therefore holds
    // one entry for the repeat and one for Invalid.
    EXPECT_FALSE(tutorials.RegisterCompletedTutorialIfNotCompleted(Qor::TutorialType::PracticeDuel));
    EXPECT_TRUE(scene.Asserts().empty()) << "a completed tutorial is skipped quietly";
    EXPECT_FALSE(tutorials.RegisterCompletedTutorial(Qor::TutorialType::PracticeDuel));
    EXPECT_FALSE(tutorials.RegisterCompletedTutorial(Qor::TutorialType::Invalid));
    EXPECT_EQ(scene.Asserts(),
              (Strings{"!_hasCompletedTutorial.At(tutorialType)", "tutorialType != Qor::TutorialType::Invalid"}));

    EXPECT_TRUE(tutorials.RegisterCompletedTutorialIfNotCompleted(Qor::TutorialType::PracticeSiege));
    ASSERT_TRUE(Answer(Qor::TutorialType::PracticeSiege, Qor::StatusCode::Ok));
    EXPECT_TRUE(tutorials.HasCompletedAllTutorials());

    scene.client.ResetResources();
    EXPECT_TRUE(tutorials.HasCompletedAllTutorials()) << "the flags are the account file's, kept over resets";
}

TEST_F(QorAccountTutorialsTest, ARefusalAndAnAnswerOfAnUnknownTypeSetNoFlagYetAreAnnounced)
{
    ASSERT_TRUE(scene.LogIn());
    // An answer that is not Ok leaves the flag alone, even when its status says the tutorial was
    // already completed. Its good changes are not applied either, yet the announcement still
    // carries them.
    ASSERT_TRUE(Answer(Qor::TutorialType::PracticeSiege, Qor::StatusCode::TutorialAlreadyCompleted));
    EXPECT_FALSE(tutorials.HasCompletedTutorial(Qor::TutorialType::PracticeSiege));
    EXPECT_FALSE(scene.HasLine("Ignoring empty AccountGoodChange")) << "a refusal applies nothing";
    EXPECT_FALSE(tutorials.isChanged);

    // A type past the two, as a reader that let it through would hand it over: its good changes
    // still apply, and no flag is set past the array.
    Qor::RegisterCompletedTutorialResponse unknown;
    unknown.tutorialType = static_cast<Qor::TutorialType>(7);
    unknown.statusCode = Qor::StatusCode::Ok;
    unknown.goodChanges.PushBack().goodName.Append("Chest-Tutorial");
    // Called directly, past the service and the reader. The value 7 has no name, so the logged
    // type is blank, and the switch to a flag ends in an assert of "false".
    tutorials.OnRegisterCompletedTutorialResponse(unknown);
    EXPECT_TRUE(scene.HasLine("OnRegisterCompletedTutorialResponse { TutorialType: , StatusCode:Ok }"));
    EXPECT_EQ(scene.Asserts(), (Strings{"false"}));
    EXPECT_TRUE(scene.HasLine("Ignoring empty AccountGoodChange"));
    EXPECT_FALSE(tutorials.HasCompletedTutorial(Qor::TutorialType::PracticeDuel));
    EXPECT_FALSE(tutorials.HasCompletedTutorial(Qor::TutorialType::PracticeSiege));
    EXPECT_FALSE(tutorials.isChanged);
    // One announcement for the refusal and one for the unknown type, each carrying its single good
    // change.
    EXPECT_EQ(signals.goodChangeCounts, (std::vector<int32_t>{1, 1}));
}

TEST_F(QorAccountTutorialsTest, TheFileWrittenAfterACompletionListsItAloneAndReadsBack)
{
    ASSERT_TRUE(scene.LogIn());
    ASSERT_TRUE(Answer(Qor::TutorialType::PracticeDuel, Qor::StatusCode::Ok));
    tutorials.SaveFile();
    const std::string saved = scene.steam.platform.files[QorAccountTutorials::kFileName];
    // Compared as exact text: version 2, and the name of the completed tutorial only. The siege is
    // left out rather than written as not done.
    EXPECT_EQ(saved, "{\n    \"version\": 2,\n    \"completedTutorials\": [\n        \"PracticeDuel\"\n    ]\n}");

    // A second object on the same client starts without flags, so what it knows after LoadFile can
    // only come from the file.
    QorAccountTutorials restarted(scene.client);
    restarted.LoadFile();
    EXPECT_TRUE(restarted.HasCompletedTutorial(Qor::TutorialType::PracticeDuel));
    EXPECT_FALSE(restarted.HasCompletedTutorial(Qor::TutorialType::PracticeSiege));
    EXPECT_FALSE(restarted.isChanged) << "a load is no change";
    EXPECT_STREQ(saved.c_str(), restarted.ToJson());
}

TEST(QorAccountTutorialsFileTest, EveryFileLoadsIntoClearedFlagsWithItsFaultsReported)
{
    // Names match by exact case, so "practiceduel" is passed over as quietly as an unknown name. A
    // number in the array is reported and the reading goes on to the next element. Without version
    // 2 no flag is set, and a root that is no object counts as a mismatch as well. A missing or an
    // empty file gives no line at all.
    const std::vector<FileCase> cases = {
        {"missing", std::nullopt, false, false, {}, false},
        {"empty", "", false, false, {}, false},
        {"both", "{\"version\":2,\"completedTutorials\":[\"PracticeSiege\",\"PracticeDuel\"]}", true, true, {}, false},
        {"an unknown name and one in another case",
         "{\"version\":2,\"completedTutorials\":[\"PracticeSiege\",\"PracticeNothing\",\"practiceduel\"]}",
         false,
         true,
         {},
         false},
        {"a number in the array",
         "{\"version\":2,\"completedTutorials\":[3,\"PracticeDuel\"]}",
         true,
         false,
         {"array element is not a String"},
         false},
        {"version 1", "{\"version\":1,\"completedTutorials\":[\"PracticeDuel\"]}", false, false, {}, true},
        {"no version", "{\"completedTutorials\":[\"PracticeDuel\"]}", false, false, {}, true},
        {"not an object", "[\"PracticeDuel\"]", false, false, {"Root element is not an object"}, true},
        {"cut short",
         "{\"version\":2,\"completedTutorials\":[\"Practi",
         false,
         false,
         {"Root element is not an object"},
         true},
        {"not an array",
         "{\"version\":2,\"completedTutorials\":\"PracticeDuel\"}",
         false,
         false,
         {"'completedTutorials' is not an Array"},
         false},
    };
    const std::string mismatch = "QorAccountTutorials found mismatched version. Not loading old state...";
    for (const FileCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        MemoryOnlinePlatform platform;
        ScopedSteam steam(platform);
        // No value leaves the platform without the file, while an empty text stores a file of no
        // length. These are two separate rows.
        if (c.file.has_value())
            platform.files[QorAccountTutorials::kFileName] = *c.file;
        QorClient client;
        QorAccountTutorials tutorials(client);
        // Sets both flags first. A false after the load then proves that LoadFile cleared it,
        // which also holds for the missing file.
        tutorials.Parse("{\"version\":2,\"completedTutorials\":[\"PracticeDuel\",\"PracticeSiege\"]}");
        // Starts after the Parse above, so only the lines of the load are counted.
        OutputCapture output;
        tutorials.LoadFile();
        EXPECT_EQ(tutorials.HasCompletedTutorial(Qor::TutorialType::PracticeDuel), c.duel);
        EXPECT_EQ(tutorials.HasCompletedTutorial(Qor::TutorialType::PracticeSiege), c.siege);
        EXPECT_EQ(JsonErrorLines(output.PrintedLines(), "QorAccountTutorials"), c.faults);
        const Strings lines = output.PrintedLines();
        // Counts whole lines, so the mismatch has to be reported exactly once and not at all for
        // the other rows.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), mismatch), c.isMismatched ? 1 : 0);
        EXPECT_TRUE(output.Asserts().empty());
        EXPECT_TRUE(output.Errors().empty());
    }
}
