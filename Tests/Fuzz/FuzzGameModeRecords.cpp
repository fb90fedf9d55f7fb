/*
 * Each input takes one path: a steering byte and a run of record bytes come off the front, the
 * flags in the steering byte are tested from the highest down, and the first one set picks the
 * type that the shared template reads, writes and reads again. The day-and-night cycle, reached
 * when no flag is set, also has its state links checked.
 */
#include "Fuzz/FuzzGameModeRecords.h"

#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzInput.h"
#include "Fuzz/FuzzRecordArchives.h"
#include "Game/World/DayNight/WorldDayNightDef.h"
#include "Game/World/Script/DuelWorldScriptDef.h"
#include "Game/World/Script/LastHitChallengeWorldScriptDef.h"
#include "Game/World/Script/SkirmishWorldScriptDef.h"
#include "Game/World/Script/TryHeroWorldScriptDef.h"
#include "Game/World/Surrender/TeamSurrenderDef.h"

#include <string>
#include <vector>

namespace
{
// A record read from the bytes writes a text that reads back to itself.
template <typename Record>
bool ReadsBackToItself(bool isText, const std::vector<uint8_t>& bytes, Record& record)
{
    ReadRecord(isText, bytes.data(), bytes.size(), record);
    const std::string text = WriteRecordText(record);
    // Reading into a fresh record keeps the first read from masking a value that the text carries
    // but the reader does not restore. This second read is of text even when the input was binary.
    Record reread;
    ReadRecord(true, reinterpret_cast<const uint8_t*>(text.data()), text.size(), reread);
    return FUZZ_CHECK(WriteRecordText(reread) == text);
}

bool IsStateOrNone(WorldDayNightState state, const WorldDayNightDef& def)
{
    return state == WorldDayNightState::Invalid || def.FindStateDef(state) != nullptr;
}
} // namespace

void FuzzGameModeRecords(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    FuzzInput input(data, size);
    const uint8_t choice = input.TakeByte();
    const bool isText = (choice & 1) != 0;
    const std::vector<uint8_t> bytes = TakeRecordBytes(input);
    // The order of the tests settles overlaps: 49 (32 + 16 + 1) sets two record flags, and the
    // higher one wins, so a last-hit definition is read from text.
    if ((choice & 32) != 0)
    {
        LastHitChallengeWorldScriptDef lastHit;
        ReadsBackToItself(isText, bytes, lastHit);
        return;
    }
    if ((choice & 16) != 0)
    {
        TryHeroWorldScriptDef tryHero;
        ReadsBackToItself(isText, bytes, tryHero);
        return;
    }
    if ((choice & 8) != 0)
    {
        DuelWorldScriptDef duel;
        ReadsBackToItself(isText, bytes, duel);
        return;
    }
    if ((choice & 4) != 0)
    {
        SkirmishWorldScriptDef skirmish;
        ReadsBackToItself(isText, bytes, skirmish);
        return;
    }
    if ((choice & 2) != 0)
    {
        TeamSurrenderDef settings;
        ReadsBackToItself(isText, bytes, settings);
        return;
    }
    WorldDayNightDef def;
    if (!ReadsBackToItself(isText, bytes, def))
        return;
    FUZZ_CHECK(IsStateOrNone(def.initialState, def));
    for (int32_t state = 0; state < kWorldDayNightStateCount; ++state)
        FUZZ_CHECK(IsStateOrNone(def.stateDefs[state].nextState, def));
}
