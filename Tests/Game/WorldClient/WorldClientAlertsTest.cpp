// The client's alerts on a client world whose tick a test sets: the throttle per kind, the room for
// thirty, expiry by time and by sight, the release of an anchor, the start sounds and the records.
#include "Game/WorldClient/WorldClientAlerts.h"

#include "Core/Archive/TextStreamArchive.h"
#include "Core/File/MemoryStream.h"
#include "Game/Core/GameSignalType.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClientAlertData.h"
#include "Support/AbilityUnitWorld.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FakeMatchClient.h"
#include "Support/FakeSoundSystem.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingGameSlots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// A fake client whose alerts are the real ones, as a program's client keeps them.
class AlertingWorldClient : public FakeMatchClient
{
public:
    // Code that asks the client for its alerts gets the member below, the same object the tests
    // fill through Alerts().
    WorldClientAlerts& GetAlerts() override { return alerts; }

    // As a member of the derived class it is built after the FakeMatchClient base it refers to,
    // and destroyed before it.
    WorldClientAlerts alerts{static_cast<WorldClient&>(*this)};
};

// A world and a fake client are tied together, every alert kind gets the same times, and the tests
// then move the clock by setting the tick. Alerts expire in Update(), so a test that doesn't call
// it still counts alerts whose duration has passed.
class WorldClientAlertsTest : public AbilityUnitWorld
{
protected:
    WorldClientAlertsTest()
        : previousSounds(g_soundSystem)
    {
        // Alerts play their start sounds through this global, so the recording one has to be in
        // place before the first alert. The destructor puts the old one back.
        g_soundSystem = &sounds;
        // The link is needed both ways: the fake client is given its world here, and the world its
        // client on the next line.
        fake.world = &client;
        client.SetWorldClient(&fake, nullptr);
        // All kinds share a throttle of 10 seconds and a duration of 5, which the tests count on.
        // One that needs several alerts of a kind at the same tick sets that kind's throttle to 0.
        for (int32_t i = 0; i < kWorldClientAlertTypeCount; ++i)
        {
            WorldClientAlertData& data = g_worldConst->userInterface.alertDatas[i];
            data.throttleTime = 10.0f;
            data.duration = 5.0f;
        }
        // At 100 ticks a second this is second 10 of the match, so an alert added straight away
        // has a startTime of 10.0.
        client.SetTick(1000);
    }
    ~WorldClientAlertsTest() override
    {
        // The world's own teardown releases what is left while the client still listens.
        OutputCapture capture;
        if (client.IsStateValid())
            client.TeardownState();
        // The world belongs to the base class and outlives the fake client, which goes as soon as
        // this body ends. The link is cut here so the world keeps no pointer to it, and only after
        // the teardown, which still needs it.
        client.SetWorldClient(nullptr, nullptr);
        g_soundSystem = previousSounds;
    }

    WorldClientAlerts& Alerts() { return fake.alerts; }
    // The fake client answers what is in sight from detectedUnits. Without the entry an alert
    // anchored on the unit would be refused when added.
    Entity* SeenUnit()
    {
        Entity* unit = CreateUnit(client, "Test_Plain", -1, 1);
        fake.detectedUnits.push_back(unit);
        return unit;
    }
    // Seconds count from the fixture's starting tick and not from the match's: AtSecond(2.0f) sets
    // tick 1200, AtSecond(5.01f) tick 1501.
    void AtSecond(float seconds) { client.SetTick(1000 + static_cast<int32_t>(seconds * 100.0f)); }
    // Counts every start sound since the fixture was built, so a test compares running totals.
    int32_t StartSoundCount() const
    {
        return static_cast<int32_t>(std::count(sounds.calls.begin(), sounds.calls.end(), "PlaySound2d"));
    }
    // Goes through the world's own release, in its two steps, so that the alerts learn of it as
    // they would in a match. Afterwards the unit must not be used.
    void ReleaseUnit(Entity* unit)
    {
        client.Entities().PrepareUnitRelease(unit);
        client.Entities().ReleaseEntity(unit);
    }

    FakeSoundSystem sounds;
    SoundSystem* previousSounds;
    AlertingWorldClient fake;
};
} // namespace

TEST_F(WorldClientAlertsTest, AKindIsThrottledAloneAndEveryAcceptedAlertStartsItsSound)
{
    Entity* tower = SeenUnit();
    Alerts().AddUnitAlert(tower, WorldClientAlertType::TeamStructureUnderAttack);
    AtSecond(2.0f);
    // Another kind, so the throttle of the first, with eight seconds still to run, doesn't hold it
    // back.
    Alerts().AddPositionAlert(Vector3(4.0f, 0.0f, 6.0f));
    // Tick 1999, one tick short of ten seconds since the first alert, so the repeat below is
    // dropped without a sound.
    AtSecond(9.99f);
    Alerts().AddUnitAlert(tower, WorldClientAlertType::TeamStructureUnderAttack);

    const auto& alerts = Alerts().Alerts();
    ASSERT_EQ(alerts.Count(), 2);
    EXPECT_EQ(alerts[0].alertType, WorldClientAlertType::TeamStructureUnderAttack);
    EXPECT_EQ(alerts[0].anchorUnit.id, tower->GetId());
    EXPECT_FLOAT_EQ(alerts[0].startTime, 10.0f);
    EXPECT_EQ(alerts[1].alertType, WorldClientAlertType::QuestObjectivePosition);
    EXPECT_FALSE(alerts[1].HasAnchorUnit());
    EXPECT_EQ(alerts[1].position.x, 4.0f);
    EXPECT_EQ(alerts[1].position.z, 6.0f);
    EXPECT_EQ(StartSoundCount(), 2);
    // With two alerts held the display stands at index 0, the older one; after a reset it is -1.
    EXPECT_EQ(Alerts().GetDisplayIndex(), 0);

    // The throttle counts from the kind's last accepted alert: ten seconds on, it passes.
    AtSecond(10.0f);
    // The limit itself passes: 10 seconds elapsed against a throttle of 10. The first alert is
    // past its duration by now but still counted, since nothing here calls Update().
    Alerts().AddUnitAlert(tower, WorldClientAlertType::TeamStructureUnderAttack);
    EXPECT_EQ(Alerts().Alerts().Count(), 3);
    EXPECT_EQ(StartSoundCount(), 3);
}

TEST_F(WorldClientAlertsTest, TheThirtyFirstAlertPushesOutTheOldest)
{
    // The alerts below are all added at one tick, so any throttle above 0 would let only the first
    // through.
    g_worldConst->userInterface.alertDatas[static_cast<int32_t>(WorldClientAlertType::QuestObjectivePosition)]
        .throttleTime = 0.0f;
    // Runs one past the room: 31 alerts with x from 0 to 30. The one at 0 is pushed out, which
    // leaves 1 to 30 in the order they were added.
    for (int32_t i = 0; i <= WorldClientAlerts::kMaxAlertCount; ++i)
        Alerts().AddPositionAlert(Vector3(static_cast<float>(i), 0.0f, 0.0f));
    const auto& alerts = Alerts().Alerts();
    ASSERT_EQ(alerts.Count(), WorldClientAlerts::kMaxAlertCount);
    EXPECT_EQ(alerts[0].position.x, 1.0f);
    EXPECT_EQ(alerts[WorldClientAlerts::kMaxAlertCount - 1].position.x, 30.0f);
    // The sound starts when an alert is accepted, so the one pushed out later is counted too.
    EXPECT_EQ(StartSoundCount(), WorldClientAlerts::kMaxAlertCount + 1);
}

TEST_F(WorldClientAlertsTest, AlertsExpireAfterTheirDurationOrOnceTheirAnchorIsOutOfSight)
{
    Entity* tower = SeenUnit();
    Entity* point = SeenUnit();
    // Three different kinds, because a second alert of one kind at the same tick would be
    // throttled. The position alert has no anchor, so only time can end it.
    Alerts().AddUnitAlert(tower, WorldClientAlertType::TeamStructureUnderAttack);
    Alerts().AddUnitAlert(point, WorldClientAlertType::TeamPointBeingCaptured);
    Alerts().AddPositionAlert(Vector3());
    Alerts().Update();
    ASSERT_EQ(Alerts().Alerts().Count(), 3);

    // Out of sight goes at the next update, well before the duration; the others keep their order.
    fake.detectedUnits.erase(std::find(fake.detectedUnits.begin(), fake.detectedUnits.end(), tower));
    AtSecond(1.0f);
    Alerts().Update();
    ASSERT_EQ(Alerts().Alerts().Count(), 2);
    EXPECT_EQ(Alerts().Alerts()[0].alertType, WorldClientAlertType::TeamPointBeingCaptured);
    EXPECT_EQ(Alerts().Alerts()[1].alertType, WorldClientAlertType::QuestObjectivePosition);

    // Exactly 5 seconds against a duration of 5 still holds the alert; one tick later, at 5.01, it
    // goes. The throttle treats its limit the other way and lets an alert pass at the exact time.
    AtSecond(5.0f);
    Alerts().Update();
    EXPECT_EQ(Alerts().Alerts().Count(), 2) << "a duration ends only when it is passed";
    AtSecond(5.01f);
    Alerts().Update();
    EXPECT_EQ(Alerts().Alerts().Count(), 0);

    // An alert of an unseen unit is expired before it begins: no sound, and no throttle taken.
    const int32_t sounds = StartSoundCount();
    // This kind hasn't been used yet in this test, so a throttle can't be what refuses it: the
    // tower left detectedUnits above.
    Alerts().AddUnitAlert(tower, WorldClientAlertType::QuestObjectiveUnit);
    EXPECT_EQ(Alerts().Alerts().Count(), 0);
    EXPECT_EQ(StartSoundCount(), sounds);
    // Same kind and same tick, for a unit in sight. It would be refused here if the attempt before
    // it had started the throttle.
    Alerts().AddUnitAlert(point, WorldClientAlertType::QuestObjectiveUnit);
    EXPECT_EQ(Alerts().Alerts().Count(), 1);
}

TEST_F(WorldClientAlertsTest, AReleasedAnchorTakesItsAlertsAtOnceAndIsAnnounced)
{
    Entity* tower = SeenUnit();
    Entity* other = SeenUnit();
    // Two alerts of this kind are added at one tick, one for each unit.
    g_worldConst->userInterface.alertDatas[static_cast<int32_t>(WorldClientAlertType::QuestObjectiveUnit)]
        .throttleTime = 0.0f;
    Alerts().AddUnitAlert(tower, WorldClientAlertType::TeamStructureUnderAttack);
    Alerts().AddUnitAlert(other, WorldClientAlertType::QuestObjectiveUnit);
    Alerts().AddUnitAlert(tower, WorldClientAlertType::QuestObjectiveUnit);
    RecordingGameSlots slots;
    // Read before the release, after which the entity can't be asked for its id.
    const int32_t towerId = tower->GetId();
    ReleaseUnit(tower);
    // No Update() has run since the release, so the removal happens in the release itself. Both
    // alerts of the tower go, whatever their kind, and the other unit's stays.
    ASSERT_EQ(Alerts().Alerts().Count(), 1);
    EXPECT_EQ(Alerts().Alerts()[0].anchorUnit.id, other->GetId());
    const std::vector<GameSignalType> types = slots.Types();
    // One signal for the released unit, although two alerts were anchored to it.
    ASSERT_EQ(std::count(types.begin(), types.end(), GameSignalType::UnitRemoved), 1);
    EXPECT_NE(towerId, other->GetId());
}

TEST_F(WorldClientAlertsTest, AResetForgetsTheAlertsTheThrottleAndTheDisplay)
{
    Alerts().AddPositionAlert(Vector3());
    // Gives the reset a display time to clear, so the kNeverTime expected below isn't merely the
    // starting value.
    Alerts().SetDisplayTime(3.0f);
    Alerts().Reset();
    EXPECT_EQ(Alerts().Alerts().Count(), 0);
    EXPECT_EQ(Alerts().GetDisplayIndex(), -1);
    EXPECT_EQ(Alerts().GetDisplayTime(), WorldClientAlerts::kNeverTime);
    // Still the same tick: with the throttle remembered, this second alert of the kind would be
    // refused.
    Alerts().AddPositionAlert(Vector3());
    EXPECT_EQ(Alerts().Alerts().Count(), 1) << "the throttle starts afresh";
}

TEST_F(WorldClientAlertsTest, AlertsAndTheirKindsReadBackAsWritten)
{
    WorldClientAlert alert;
    alert.alertType = WorldClientAlertType::QuestObjectiveUnit;
    alert.startTime = 12.5f;
    alert.position = Vector3(1.0f, 2.0f, 3.0f);
    // Only the id is set, and no unit is made for it, so what has to survive the round trip is the
    // id itself.
    alert.anchorUnit.id = 17;
    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        WorldClientAlert read;
        const RoundTrip::ReadResult result = RoundTrip::Read(form, RoundTrip::Write(form, alert), read);
        EXPECT_TRUE(result.errors.empty() && result.asserts.empty());
        EXPECT_EQ(read.alertType, alert.alertType);
        EXPECT_EQ(read.startTime, alert.startTime);
        EXPECT_EQ(read.position.x, 1.0f);
        EXPECT_EQ(read.position.y, 2.0f);
        EXPECT_EQ(read.position.z, 3.0f);
        EXPECT_EQ(read.anchorUnit.id, alert.anchorUnit.id);
    }

    // Each level of the kind: hidden, on the minimap, on it with the scaling animation.
    for (int32_t level = 0; level < 3; ++level)
    {
        SCOPED_TRACE(level);
        // The fields are filled in at every level, even those the flags switch off, so that the
        // checks can tell a field left out of the text from one that was empty.
        WorldClientAlertData data;
        data.throttleTime = 2.0f;
        data.duration = 6.0f;
        data.startSound.SetName("alert_quest");
        // The levels build on each other: 0 sets neither flag, 1 only this one, 2 both.
        data.isVisibleOnMiniMap = level >= 1;
        data.miniMapAnimation.SetName("QuestAlertPulse");
        data.miniMapSize = Size(20, 22);
        data.hasScalingAnimation = level >= 2;
        data.scalingTime = 0.75f;
        data.initialScalingSize = Size(96, 90);
        data.scalingMiniMapAnimation.SetName("QuestAlertScaling");
        const std::string text = RoundTrip::Write(RoundTrip::Form::Text, data);
        // The search is case-sensitive, so scalingMiniMapAnimation, with its capital M, can't pass
        // for this label.
        EXPECT_EQ(text.find("miniMapAnimation") != std::string::npos, level >= 1);
        EXPECT_EQ(text.find("hasScalingAnimation") != std::string::npos, level >= 1);
        EXPECT_EQ(text.find("scalingTime") != std::string::npos, level >= 2);
        for (RoundTrip::Form form : RoundTrip::kAllForms)
        {
            WorldClientAlertData read;
            const RoundTrip::ReadResult result = RoundTrip::Read(form, RoundTrip::Write(form, data), read);
            EXPECT_TRUE(result.errors.empty() && result.asserts.empty()) << RoundTrip::FormName(form);
            // Fields come and go with the flags, so a reader that disagreed with the writer about
            // one of them would stop short or run past the end.
            EXPECT_TRUE(result.consumedAll) << RoundTrip::FormName(form);
            EXPECT_EQ(read.duration, data.duration);
            EXPECT_STREQ(read.startSound.GetName(), "alert_quest");
            EXPECT_EQ(read.isVisibleOnMiniMap, data.isVisibleOnMiniMap);
            EXPECT_EQ(read.hasScalingAnimation, data.hasScalingAnimation);
            // A field that wasn't written keeps the value of a freshly made object, here the
            // default Size().
            EXPECT_EQ(read.miniMapSize, level >= 1 ? data.miniMapSize : Size());
            EXPECT_EQ(read.initialScalingSize, level >= 2 ? data.initialScalingSize : Size());
        }
    }
}

TEST_F(WorldClientAlertsTest, ARingThatWouldGrowInNoTimeIsRefusedAtItsLineAndDrawnWithout)
{
    // The ring grows by the alert's age over the scaling time: 0 is refused at the line of the data
    // file that gives it, as is a time below 0 or missing (whose label's report names the line
    // after it, as every report of the reader's own does).
    const struct
    {
        const char* timeLine;
        // The lower bound in these reports is the smallest normal float, which keeps 0 out of a
        // range that includes its ends. The mislabelled line gives two reports: the label doesn't
        // match, and the time, left at 0, is then out of range.
        std::vector<std::string> errors;
    } cases[] = {
        {"scalingTime 0.0",
         {"MemoryStream(8) : scalingTime is out of range. value = 0 , allowed = [1.17549e-38, 3600]"}},
        {"scalingTime -0.5",
         {"MemoryStream(8) : scalingTime is out of range. value = -0.5 , allowed = [1.17549e-38, 3600]"}},
        {"timeOfScaling 0.5",
         {"MemoryStream(8) : Read line failure. Mismatched labels.\n\nNeeded: scalingTime\nFound:  timeOfScaling",
          "MemoryStream(8) : scalingTime is out of range. value = 0 , allowed = [1.17549e-38, 3600]"}},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.timeLine);
        const std::string text =
            RoundTrip::Lines({"throttleTime 2", "duration 6", "startSound \"\"", "isVisibleOnMiniMap true",
                              "miniMapAnimation \"\"", "miniMapSize 20, 22", "hasScalingAnimation true", entry.timeLine,
                              "initialScalingSize 96, 96", "scalingMiniMapAnimation \"\""});
        OutputCapture capture;
        MemoryStream stream(text.data(), static_cast<uint32_t>(text.size()));
        TextStreamArchive archive(&stream, false);
        WorldClientAlertData read;
        read.Read(archive);
        // The whole list is compared, so the lines after the refused one must read without reports
        // of their own.
        EXPECT_EQ(capture.Errors(), entry.errors);
        EXPECT_TRUE(archive.HasRefusedData());
        // The data says true, but the flag is cleared with the refused time, so nothing goes on to
        // divide by it. The minimap fields read before it are kept.
        EXPECT_FALSE(read.hasScalingAnimation);
        EXPECT_EQ(read.miniMapSize, Size(20, 22));
        // What it holds now writes and reads back without a report.
        WorldClientAlertData copy;
        // With the flag cleared the scaling fields aren't written at all, so the refused time
        // can't come back through the copy.
        EXPECT_TRUE(
            RoundTrip::Read(RoundTrip::Form::Text, RoundTrip::Write(RoundTrip::Form::Text, read), copy).IsClean());
    }
}

TEST_F(WorldClientAlertsTest, ANegativeOrEndlessTimeOfAKindIsRefused)
{
    // Infinity and NaN are tried because a float parser may accept both, and NaN compares false
    // with any bound, so a plain check for below 0 would let it through.
    for (const char* value : {"-1", "inf", "nan"})
    {
        SCOPED_TRACE(value);
        WorldClientAlertData read;
        const std::string text =
            std::string("throttleTime ") + value + "\r\nduration 4\r\nstartSound \"\"\r\nisVisibleOnMiniMap false\r\n";
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, read);
        EXPECT_FALSE(result.errors.empty());
        // The refused value isn't kept. The field stays at 0, which means no throttle.
        EXPECT_EQ(read.throttleTime, 0.0f);
    }
}
