// Numbers from outside (data files, saves, recordings, commands) that would hang, flood or break
// the simulation are refused where they are read: each is written into its record as hostile
// bytes would carry it, read back in every archive form, and must be reported, leave the field as
// it was before the read, and stop the binary read (which refuses a whole state or tick).
#include "Game/Command/Type/ExecuteDebugActionCommand.h"
#include "Game/Command/Type/ExecuteTryHeroModeActionCommand.h"
#include "Game/Command/Type/HeroAttackPositionCommand.h"
#include "Game/Command/Type/HeroMoveToPositionCommand.h"
#include "Game/Command/Type/PingCommand.h"
#include "Game/Entity/Unit/Movement/UnitMovePhysicsDef.h"
#include "Game/Entity/Unit/UnitAiDef.h"
#include "Game/Entity/Unit/UnitCreepCampSpawnerDef.h"
#include "Game/Entity/Unit/UnitWaveSpawnerWaveDef.h"
#include "Game/World/Const/HeroConstData.h"
#include "Game/World/Const/UserInterfaceConstData.h"
#include "Game/World/PlayerSlots/PlayerSlotCoreState.h"
#include "Game/World/PlayerSlots/PlayerSlotHumanServerDetails.h"
#include "Game/World/Script/DuelWorldScriptDef.h"
#include "Game/World/Script/LastHitChallengeWorldScriptDef.h"
#include "Game/World/Script/SkirmishWorldScriptDef.h"
#include "Game/World/Script/TryHeroWorldScriptDef.h"
#include "Game/WorldClient/WorldClientAlertData.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace
{
// NaN makes every ordered comparison false, so a range test such as value < low || value > high
// lets it through. It needs a finite check of its own, which is why NaN rows stand beside the
// merely huge ones.
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// One row of the table. The closures hide the record's type, so rows for unlike records fit in one
// vector and a single loop can run them. They work on records they create themselves, so running a
// row in one form leaves nothing behind for the next.
struct DamagedField
{
    // Goes into the trace of a failing row and is not compared with any output.
    std::string name;
    // The report the read must make.
    std::string report;
    // Writes the record holding the hostile value in the form; reads it back and tells whether
    // the field kept the value a new record has.
    std::function<std::string(RoundTrip::Form)> write;
    std::function<RoundTrip::ReadResult(RoundTrip::Form, const std::string&, bool&)> read;
    // The assertions a round trip of a new record makes in the form (a record naming definitions
    // that a test without them does not hold): the hostile value must add none.
    std::function<std::vector<std::string>(RoundTrip::Form)> cleanAsserts;
};

// Picks which of the two reports a hostile value must earn. Integers and enums have no such values
// and fall to the last branch, so a laneCount of -1 expects "is out of range." One bad component
// is enough for a vector, as in the ping row with NaN in y alone.
template <typename Field>
bool IsNonFinite(const Field& value)
{
    // The branches not taken are discarded at compile time; with a plain if, value.x would not
    // compile for a float or an int.
    if constexpr (std::is_same_v<Field, float>)
        return !std::isfinite(value);
    else if constexpr (std::is_same_v<Field, Vector3>)
        return !std::isfinite(value.x) || !std::isfinite(value.y) || !std::isfinite(value.z);
    else
        return false;
}

// Builds the row for one field. Field is deduced from both member and hostile, and the two must
// agree exactly, so a float field needs a literal with the f suffix. A bare lambda for alsoSet
// would fail deduction, which is why callers wrap it in std::function.
template <typename Record, typename Field>
DamagedField Damaged(const std::string& record, const std::string& label, Field Record::*member, Field hostile,
                     std::function<void(Record&)> alsoSet = nullptr)
{
    DamagedField field;
    field.name = record + "'s " + label;
    // The label opens the expected report, so it must spell the field as the reader does. An
    // infinite scale gives "scale is not a finite number.", a laneCount of 4 gives "laneCount is
    // out of range."
    field.report = label + (IsNonFinite(hostile) ? " is not a finite number." : " is out of range.");
    // The closures outlive this call inside the returned row, so they copy the member pointer, the
    // value and alsoSet. The local record hides the string parameter of the same name.
    field.write = [=](RoundTrip::Form form) {
        Record record;
        record.*member = hostile;
        // Left out by most rows; calling an empty std::function would throw.
        if (alsoSet)
            alsoSet(record);
        return RoundTrip::Write(form, record);
    };
    field.read = [=](RoundTrip::Form form, const std::string& bytes, bool& keptDefault) {
        // Neither record here goes through alsoSet: both begin with the defaults, and flags set by
        // the writer can reach the second one through the bytes alone.
        Record fresh;
        Record record;
        const RoundTrip::ReadResult result = RoundTrip::Read(form, bytes, record);
        // Comparing bytes serves floats, enums and vectors alike without an operator==, and
        // notices a change that == would miss, such as 0.0 turning into -0.0.
        keptDefault = std::memcmp(&(record.*member), &(fresh.*member), sizeof(Field)) == 0;
        return result;
    };
    field.cleanAsserts = [=](RoundTrip::Form form) {
        // alsoSet is not applied to this baseline, so the flags a row sets may not add assertions
        // either.
        Record record;
        std::vector<std::string> asserts;
        {
            OutputCapture capture;
            const std::string bytes = RoundTrip::Write(form, record);
            // Copied before the read, whose assertions arrive in its own result. The order, write
            // first and then read, matches the list the test builds.
            asserts = capture.Asserts();
            const RoundTrip::ReadResult result = RoundTrip::Read(form, bytes, record);
            asserts.insert(asserts.end(), result.asserts.begin(), result.asserts.end());
        }
        return asserts;
    };
    return field;
}

// Some fields come twice, since a check that stops 1.0e30 could still let a boundingRadius of 1000
// pass. The value -2147483649.0f is stored as -2147483648.0f, because floats of that size lie at
// least 128 apart.
std::vector<DamagedField> DamagedFields()
{
    std::vector<DamagedField> fields = {
        Damaged("movePhysics", "scale", &UnitMovePhysicsDef::scale, kInfinity),
        Damaged("movePhysics", "boundingRadius", &UnitMovePhysicsDef::boundingRadius, 1.0e30f),
        Damaged("movePhysics", "boundingRadius", &UnitMovePhysicsDef::boundingRadius, 1000.0f),
        Damaged("waveDef", "respawnTime", &UnitWaveSpawnerWaveDef::respawnTime, kNan),
        Damaged("waveDef", "initialSpawnTime", &UnitWaveSpawnerWaveDef::initialSpawnTime, -3.0e9f),
        Damaged("try-hero mode", "laneCount", &TryHeroWorldScriptDef::laneCount, 1000000),
        Damaged("skirmish mode", "laneCount", &SkirmishWorldScriptDef::laneCount, -1),
        Damaged("duel mode", "laneCount", &DuelWorldScriptDef::laneCount, 4),
        Damaged("last-hit mode", "laneCount", &LastHitChallengeWorldScriptDef::laneCount, 1000000),
        Damaged("skirmish mode", "minionSpawnDelayTime", &SkirmishWorldScriptDef::minionSpawnDelayTime, -2147483649.0f),
        Damaged("try-hero mode", "minionSpawnDelayTime", &TryHeroWorldScriptDef::minionSpawnDelayTime, kNan),
        Damaged("last-hit mode", "playerRespawnTime", &LastHitChallengeWorldScriptDef::playerRespawnTime, kInfinity),
        Damaged("userInterface", "consumableItemSlotCount", &UserInterfaceConstData::consumableItemSlotCount,
                INT32_MIN),
        Damaged("userInterface", "consumableItemSlotCount", &UserInterfaceConstData::consumableItemSlotCount, 9),
        Damaged("userInterface", "alertFocusResetTime", &UserInterfaceConstData::alertFocusResetTime, kNan),
        Damaged("alert kind", "throttleTime", &WorldClientAlertData::throttleTime, -1.0f),
        Damaged("alert kind", "duration", &WorldClientAlertData::duration, kInfinity),
        Damaged("alert kind", "scalingTime", &WorldClientAlertData::scalingTime, 1.0e9f,
                std::function<void(WorldClientAlertData&)>([](WorldClientAlertData& data) {
                    data.isVisibleOnMiniMap = true;
                    data.hasScalingAnimation = true;
                })),
        // The ring's growth divides by it.
        Damaged("alert kind", "scalingTime", &WorldClientAlertData::scalingTime, 0.0f,
                std::function<void(WorldClientAlertData&)>([](WorldClientAlertData& data) {
                    data.isVisibleOnMiniMap = true;
                    data.hasScalingAnimation = true;
                })),
        Damaged("move command", "x", &HeroMoveToPositionCommand::x, kNan),
        Damaged("attack command", "z", &HeroAttackPositionCommand::z, -kInfinity),
        Damaged("ping command", "position", &PingCommand::position, Vector3(0.0f, kNan, 0.0f)),
        Damaged("debug command", "count", &ExecuteDebugActionCommand::count, 100000),
        Damaged("seat's server details", "rewardPoints", &PlayerSlotHumanServerDetails::rewardPoints, -1),
        Damaged("hero constants", "assistTimeThreshold", &HeroConstData::assistTimeThreshold, kNan),
        Damaged("hero constants", "debugAttackAbilityDebugTimeScalar",
                &HeroConstData::debugAttackAbilityDebugTimeScalar, -kInfinity),
        Damaged("unit AI", "followTolerence", &UnitAiDef::followTolerence, 1.0e30f),
        Damaged("unit AI", "creepLeashRange", &UnitAiDef::creepLeashRange, -1.0e30f,
                std::function<void(UnitAiDef&)>([](UnitAiDef& def) {
                    // The leash range is tested on a creep that has a leash, not on a default unit
                    // AI.
                    def.aiType = UnitAiType::Creep;
                    def.creepHasLeash = true;
                })),
        Damaged("camp spawner", "respawnTime", &UnitCreepCampSpawnerDef::respawnTime, 1.0e12f,
                std::function<void(UnitCreepCampSpawnerDef&)>([](UnitCreepCampSpawnerDef& def) {
                    def.isCreepCampSpawner = true;
                    def.doesInfinitelyRespawn = true;
                })),
    };
    DamagedField seat = Damaged("seat", "playerAiDifficulty", &PlayerSlotCoreState::_playerAiDifficulty,
                                static_cast<PlayerAiDifficulty>(2049),
                                std::function<void(PlayerSlotCoreState&)>(
                                    [](PlayerSlotCoreState& core) { core.status = PlayerSlotStatus::OccupiedWithAi; }));
    // Damaged expected "playerAiDifficulty is out of range.", but this record words its refusal
    // differently. The closures do not use the report, so replacing it afterwards is enough; the
    // action row below does the same.
    seat.report = "playerAiDifficulty is missing for an occupied seat";
    fields.push_back(seat);
    DamagedField action = Damaged("try-hero action command", "actionType", &ExecuteTryHeroModeActionCommand::actionType,
                                  TryHeroModeActionType::Invalid);
    action.report = "actionType names no try-hero action.";
    fields.push_back(action);
    return fields;
}
} // namespace

// Runs each row in each form. The checks are EXPECTs, so one bad row does not hide those after it.
TEST(DamagedDataTest, ANumberOutsideItsRangeIsReportedKeepsTheFieldAndStopsABinaryRead)
{
    for (const DamagedField& field : DamagedFields())
    {
        for (const RoundTrip::Form form : RoundTrip::kAllForms)
        {
            SCOPED_TRACE(field.name + " in " + RoundTrip::FormName(form));
            std::vector<std::string> asserts;
            std::string bytes;
            {
                OutputCapture capture;
                bytes = field.write(form);
                // Copied out because the capture ends with this scope; the assertions of the read
                // are appended from its result below.
                asserts = capture.Asserts();
            }
            bool keptDefault = false;
            const RoundTrip::ReadResult result = field.read(form, bytes, keptDefault);
            asserts.insert(asserts.end(), result.asserts.begin(), result.asserts.end());
            EXPECT_TRUE(keptDefault);
            bool isReported = false;
            // A report counts when an error starts with it, so a tail such as the refused value
            // does not matter. Other errors may stand beside it.
            for (const std::string& error : result.errors)
                isReported = isReported || error.find(field.report) == 0;
            EXPECT_TRUE(isReported) << testing::PrintToString(result.errors);
            // The lists are compared whole, so a missing assertion fails the row just as an extra
            // one does.
            EXPECT_EQ(field.cleanAsserts(form), asserts);
            // Only the binary form has to fail; the other forms pass with either outcome.
            EXPECT_TRUE(result.failed || form != RoundTrip::Form::Binary);
        }
    }
}

TEST(DamagedDataTest, TheShippedRangesTakeTheirLimitsAndARefusalNamesTheFileAndLine)
{
    // The limits themselves read without a report.
    TryHeroWorldScriptDef limits;
    limits.laneCount = 3;
    limits.minionSpawnDelayTime = 86400.0f;
    limits.playerRespawnTime = -86400.0f;
    // The text is complete before Read begins to change limits, so one record can serve both ways.
    const RoundTrip::ReadResult read =
        RoundTrip::Read(RoundTrip::Form::Text, RoundTrip::Write(RoundTrip::Form::Text, limits), limits);
    EXPECT_TRUE(read.IsClean()) << testing::PrintToString(read.errors);

    // Begins after the round trip, so the exact list checked at the end holds the output of the
    // hand-made read alone.
    OutputCapture capture;
    const std::string text = RoundTrip::Lines({"x 1.5", "z nan", "isInputTypeHold false"});
    // The stream gets a pointer into text, so text is a named local that outlives both the stream
    // and the archive.
    MemoryStream stream(text.data(), static_cast<uint32_t>(text.size()));
    TextStreamArchive archive(&stream, false);
    HeroMoveToPositionCommand command;
    command.Read(archive);
    EXPECT_EQ(1.5f, command.x);
    // The refusal costs z alone: it keeps its default, and the x read before it stays.
    EXPECT_EQ(0.0f, command.z);
    EXPECT_TRUE(archive.HasRefusedData());
    // The bad number stands on the second line, hence the (2). Comparing the whole list also
    // proves that the other two lines raise no error.
    EXPECT_EQ(capture.Errors(), (std::vector<std::string>{"MemoryStream(2) : z is not a finite number. value = nan"}));
}
