/*
 * Turns values reported for a unit into floating texts, with one gathering entry for each kind.
 * ShowValue adds to the entry and lists the unit with the client's view; the view then steps
 * Update, which hands each active entry to UpdateEntry, where IsDue decides and GetText builds the
 * string for the view. The flag hasNewFloatingTextData mirrors whether the unit is in the view's
 * list, so it has to change together with that list. Kind settings come from the shared world
 * constants, display choices from the client.
 */
#include "Game/Entity/Unit/UnitFloatingText.h"

#include "Core/Math/MathLib.h"
#include "Core/String/DynamicString.h"
#include "Core/Utility/Output.h"
#include "Game/Core/FloatingTextDisplaySettings.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Render/MainViewFloatingTextData.h"
#include "Game/Render/MainViewFloatingTextEnums.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientFloatingText.h"
#include "Game/WorldClient/WorldClientRoles.h"

namespace
{
// Converts world ticks to the seconds that throttle times are given in: tick 250 is 2.5 seconds.
constexpr float kUnitFloatingTextSecondsPerTick = 0.01f;

// Sorts kinds into groups by enumerator ranges, so the order of MainViewFloatingTextType matters.
// A kind inserted inside a range joins that group; one outside them all gives Invalid, which
// IsShownToActivePlayer reports and hides.
FloatingTextDisplayGroup DisplayGroupOf(MainViewFloatingTextType type)
{
    const int32_t index = static_cast<int32_t>(type);
    if (index >= static_cast<int32_t>(MainViewFloatingTextType::PhysicalCriticalDamage) &&
        index <= static_cast<int32_t>(MainViewFloatingTextType::PureDamage))
        return FloatingTextDisplayGroup::Damage;
    if (index >= static_cast<int32_t>(MainViewFloatingTextType::Dodge) &&
        index <= static_cast<int32_t>(MainViewFloatingTextType::Immune))
        return FloatingTextDisplayGroup::Special;
    if (type == MainViewFloatingTextType::Heal)
        return FloatingTextDisplayGroup::Heal;
    if (index >= static_cast<int32_t>(MainViewFloatingTextType::ManaGain) &&
        index <= static_cast<int32_t>(MainViewFloatingTextType::EnergyGain))
        return FloatingTextDisplayGroup::AbilityResourceGain;
    if (index >= static_cast<int32_t>(MainViewFloatingTextType::AssetsRewardGold) &&
        index <= static_cast<int32_t>(MainViewFloatingTextType::ChallengeKillUnderTowerEarned))
        return FloatingTextDisplayGroup::PlayerIncreases;
    return FloatingTextDisplayGroup::Invalid;
}

} // namespace

// Each entry's type equals its index. AddValue finds entries by index while UpdateEntry goes back
// from Type() to the kind's data, so both must agree.
UnitFloatingText::UnitFloatingText(Entity* thisEntity_)
    : thisEntity(thisEntity_)
{
    for (int32_t i = 0; i < kMainViewFloatingTextTypeCount; ++i)
        entries[i].SetType(static_cast<MainViewFloatingTextType>(i));
}

// A missing entity, world or client ends in null, which ShowValue, through View, takes as a reason
// to gather nothing.
WorldClientRoles* UnitFloatingText::Client() const
{
    const World* world = thisEntity != nullptr ? thisEntity->World() : nullptr;
    return world != nullptr ? world->GetWorldClient() : nullptr;
}

WorldClientFloatingText* UnitFloatingText::View() const
{
    WorldClientRoles* client = Client();
    return client != nullptr ? client->GetFloatingText() : nullptr;
}

// Simulation time, not frame time: throttling stands still while the world's tick does.
float UnitFloatingText::Now() const
{
    const World* world = thisEntity->World();
    return world != nullptr ? static_cast<float>(world->GetTick()) * kUnitFloatingTextSecondsPerTick : 0.0f;
}

// Points into the table shared by all units. It is not const because GetText writes into the
// kind's format buffer.
MainViewFloatingTextData* UnitFloatingText::Data(MainViewFloatingTextType type)
{
    const int32_t index = static_cast<int32_t>(type);
    if (g_worldConst == nullptr || !g_worldConst->userInterface.floatingTextDatas.IsIndexValid(index))
        return nullptr;
    return &g_worldConst->userInterface.floatingTextDatas[index];
}

const UnitFloatingTextEntry* UnitFloatingText::Entry(MainViewFloatingTextType type) const
{
    const int32_t index = static_cast<int32_t>(type);
    if (!ASSERT_AS(entries.IsIndexValid(index), "IsIndexValid(i)"))
        return nullptr;
    return &entries[index];
}

bool UnitFloatingText::AddValue(MainViewFloatingTextType type, float value)
{
    const int32_t index = static_cast<int32_t>(type);
    const MainViewFloatingTextData* data = Data(type);
    if (!ASSERT_AS(entries.IsIndexValid(index), "IsIndexValid(i)") || !ASSERT_AS(data != nullptr, "data != NULL"))
        return false;
    UnitFloatingTextEntry& entry = entries[index];
    // For a kind without a number the sum stays 0, so a threshold above 0 would keep it from ever
    // coming due.
    if (data->needsNumberValue)
        entry.value += value;
    // Later values leave the end time alone; otherwise a steady stream of them would postpone the
    // text forever.
    if (entry.isActive)
        return false;
    entry.isActive = true;
    entry.throttleEndTime = Now() + data->throttleTime;
    return true;
}

void UnitFloatingText::ShowValue(MainViewFloatingTextType type, float value)
{
    // Texts that no view would ever take would only gather.
    WorldClientFloatingText* view = View();
    if (view == nullptr)
        return;
    // AddValue has to stand first: it must run even when the unit is already listed, or the value
    // would be lost. The flag then keeps the unit from being listed twice.
    if (AddValue(type, value) && !hasNewFloatingTextData)
    {
        hasNewFloatingTextData = true;
        view->AddUnit(thisEntity);
    }
}

bool UnitFloatingText::Update()
{
    ASSERT_AS(hasNewFloatingTextData, "hasNewFloatingTextData");
    for (int32_t i = 0; i < kMainViewFloatingTextTypeCount; ++i)
        UpdateEntry(entries[i]);
    // Worked out anew after all entries had their step; the search stops at the first one still
    // gathering. On false the view drops the unit, and the next ShowValue that starts an entry
    // lists it again.
    hasNewFloatingTextData = false;
    for (int32_t i = 0; i < kMainViewFloatingTextTypeCount && !hasNewFloatingTextData; ++i)
        hasNewFloatingTextData = entries[i].isActive;
    return hasNewFloatingTextData;
}

bool UnitFloatingText::WasDrawnThisFrame() const
{
    const IUnit* unit = thisEntity->IUnit();
    return unit != nullptr && unit->render.IsTickValid() && unit->render.IsVisibleInMainView();
}

void UnitFloatingText::UpdateEntry(UnitFloatingTextEntry& entry)
{
    ASSERT_AS(Client() != nullptr, "thisEntity->WorldClient() != NULL");
    if (!entry.isActive)
        return;
    if (IsDue(entry))
    {
        // A text that comes due while its unit is off the screen is dropped, not kept for later.
        WorldClientFloatingText* view = View();
        if (view != nullptr && WasDrawnThisFrame())
            view->AddUnitText(entry.Type(), thisEntity, GetText(entry).GetBuffer());
        // The sum is cleared along with the flag because AddValue adds to whatever is there and
        // expects an idle entry to hold 0.
        entry.isActive = false;
        entry.value = 0.0f;
        return;
    }
    // Reached while the throttle runs, and also when the sum is too small or the setting hides the
    // kind. Without the early reset, a sum of 4 under a threshold of 10 waits past its end time,
    // and a further 6 makes it due at the next step.
    const MainViewFloatingTextData* data = Data(entry.Type());
    if (data != nullptr && data->resetDataIfAddedToSoon)
    {
        entry.isActive = false;
        entry.value = 0.0f;
    }
}

// Own units are not tested separately for SelfAndAllied, which relies on them having the active
// player's team. OnlyEnemy takes any unit with another team index.
bool UnitFloatingText::IsShownByRelationSetting(int32_t setting, bool isOwnedByActivePlayer, bool isOnActivePlayersTeam)
{
    switch (static_cast<FloatingTextDisplayBehaviour>(setting))
    {
    case FloatingTextDisplayBehaviour::Invalid:
        return false;
    case FloatingTextDisplayBehaviour::Always:
        return true;
    case FloatingTextDisplayBehaviour::OnlySelf:
        return isOwnedByActivePlayer;
    case FloatingTextDisplayBehaviour::SelfAndAllied:
        return isOnActivePlayersTeam;
    case FloatingTextDisplayBehaviour::OnlyOther:
        return !isOwnedByActivePlayer;
    case FloatingTextDisplayBehaviour::OnlyAllied:
        return isOnActivePlayersTeam && !isOwnedByActivePlayer;
    case FloatingTextDisplayBehaviour::OnlyEnemy:
        return !isOnActivePlayersTeam;
    case FloatingTextDisplayBehaviour::Never:
        return false;
    default:
        ASSERT(false);
        return false;
    }
}

// The setting number is read with a different enum than in IsShownByRelationSetting, so the two
// functions are not interchangeable.
bool UnitFloatingText::IsShownByPlayerIncreasesSetting(int32_t setting, MainViewFloatingTextType type)
{
    switch (static_cast<PlayerGainTextDisplayBehaviour>(setting))
    {
    case PlayerGainTextDisplayBehaviour::Invalid:
        return false;
    case PlayerGainTextDisplayBehaviour::Always:
        return true;
    case PlayerGainTextDisplayBehaviour::OnlyGold:
        return type == MainViewFloatingTextType::AssetsRewardGold ||
               type == MainViewFloatingTextType::AssetsRewardObjectiveGold;
    case PlayerGainTextDisplayBehaviour::OnlyExperience:
        return type == MainViewFloatingTextType::ExperienceEarned;
    case PlayerGainTextDisplayBehaviour::Never:
        return false;
    default:
        ASSERT(false);
        return false;
    }
}

bool UnitFloatingText::IsShownToActivePlayer(MainViewFloatingTextType type) const
{
    const FloatingTextDisplayGroup group = DisplayGroupOf(type);
    if (group == FloatingTextDisplayGroup::Invalid)
    {
        ASSERT(false);
        return false;
    }
    // Without the user's settings, their default: every unit shows all.
    const FloatingTextDisplaySettings* settings = Client()->GetFloatingTextDisplaySettings();
    // The fallback number also reaches the player-increases check, so Always must have the same
    // value in both behaviour enums.
    const int32_t setting = settings != nullptr ? settings->FloatingTextDisplaySetting(group)
                                                : static_cast<int32_t>(FloatingTextDisplayBehaviour::Always);
    // Decided before the unit is looked at: for these kinds the relation to the active player
    // plays no part.
    if (group == FloatingTextDisplayGroup::PlayerIncreases)
        return IsShownByPlayerIncreasesSetting(setting, type);
    const IUnit* unit = thisEntity->IUnit();
    if (unit == nullptr)
        return false;
    const bool isOnActivePlayersTeam = unit->ownership.TeamIndex() == Client()->GetActivePlayer().TeamIndex();
    return IsShownByRelationSetting(setting, unit->ownership.IsOwnedByActivePlayer(), isOnActivePlayersTeam);
}

bool UnitFloatingText::IsDue(const UnitFloatingTextEntry& entry) const
{
    if (!ASSERT_AS(Client() != nullptr, "thisEntity->WorldClient() != NULL"))
        return false;
    const MainViewFloatingTextData* data = Data(entry.Type());
    if (data == nullptr)
        return false;
    // A sum equal to the threshold is enough, but the end time must have passed: with a throttle
    // time of 0, a text started at tick 200 is due from tick 201.
    return !(entry.value < data->minValueThreshold) && Now() > entry.throttleEndTime &&
           IsShownToActivePlayer(entry.Type());
}

UnitFloatingText::Text UnitFloatingText::GetText(const UnitFloatingTextEntry& entry) const
{
    MainViewFloatingTextData* data = Data(entry.Type());
    if (data == nullptr)
        return Text();
    if (!data->needsNumberValue)
        return Text(data->stringFormat.GetText());
    // Floor of the sum plus a half fixes how halves round: 12.5 gives 13 and -2.5 gives -2. "%.0f"
    // alone would commonly turn 12.5 into 12.
    const FixedString<kNumberCapacity> number("%.0f", static_cast<double>(Floor(entry.value + 0.5f)));
    if (!data->stringFormat.IsValid())
        return Text(number.GetBuffer());
    // The kind's own result buffer keeps its capacity from one text to the next.
    DynamicString& formatted = data->stringFormat.formattedText;
    data->stringFormat.Format(formatted, number.GetBuffer());
    return Text(formatted.GetBuffer());
}

void UnitFloatingText::OnReleased()
{
    // The view would otherwise ask a released unit for its texts. The texts still rising are the
    // client's to remove, as it is told of the release.
    if (WorldClientFloatingText* view = View(); view != nullptr && hasNewFloatingTextData)
        view->RemoveUnit(thisEntity);
    // Cleared only after the check above, which needs it to know whether the unit is listed.
    hasNewFloatingTextData = false;
    // An entry left active would make AddValue return false, and that kind could not list the unit
    // again.
    for (int32_t i = 0; i < kMainViewFloatingTextTypeCount; ++i)
    {
        entries[i].isActive = false;
        entries[i].value = 0.0f;
    }
}
