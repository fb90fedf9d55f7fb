/*
 * Keeps one seat of a match consistent while players, sockets, heroes and kits come and go.
 * Setters check the seat's state first and, when a check fails, report it and leave the seat
 * alone. Hero names, skins and computer kits are not stored as text but looked up from the hero
 * id, through its proxy unit to the unit definition. Kits pass through BuildHeroKit before they
 * are stored, which holds human players to the budgets of their level. A seat must be occupied
 * before it can take a hero, and needs the hero before a skin.
 */
#include "Game/World/PlayerSlots/PlayerSlot.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitSkinGroupDef.h"
#include "Game/Entity/Unit/UnitSkins.h"
#include "Game/ServiceRecords/HeroKit.h"
#include "Game/ServiceRecords/QorHeroKitHelper.h"
#include "Game/World/WorldConst.h"

#include <algorithm>
#include <climits>

namespace
{
// The unit definition of a hero id that names a definition, through its proxy unit; null for an
// id that names none, and, reported as failedText, for a definition without proxy unit.
const IUnitDef* FindHeroUnitDef(const EntityDefId& heroDefId, const char* failedText)
{
    // A seat without a hero is an ordinary case, so it gives null without a report.
    if (!heroDefId.IsValid())
        return nullptr;
    const Entity* proxy = heroDefId.GetProxyUnit();
    if (!ASSERT_AS(proxy != nullptr, failedText))
        return nullptr;
    return proxy->IUnit()->Def();
}

// Takes a pointer to member, so that callers can name a text before it is known whether the world
// constants are loaded; without them the text is "".
const char* Text(const StringId UserInterfaceConstData::*member)
{
    return g_worldConst != nullptr ? (g_worldConst->userInterface.*member).GetText() : "";
}

const char* BoolText(bool value)
{
    return value ? "true" : "false";
}
}

DEFINE_READ_WRITE_THROUGH_VISIT(PlayerSlot)

template <typename Io>
void PlayerSlot::Visit(Io& io)
{
    io.Object("coreState", _coreState);
    io.Object("humanLoadState", _humanLoadState);
    io.Object("humanPlayState", _humanPlayState);
    io.Object("heroState", _heroState);
    io.Object("serverState", _serverState);
}

void PlayerSlot::SetSocket(int32_t socketUid)
{
    if (!ASSERT(!_serverState._hasSocket))
        return;
    _serverState._hasSocket = true;
    _serverState._socketUid = socketUid;
}

// The assert only reports: the stored uid is returned either way, so callers should know that the
// seat has a socket.
int32_t PlayerSlot::GetSocketUid() const
{
    ASSERT(_serverState._hasSocket);
    return _serverState._socketUid;
}

void PlayerSlot::ClearSocket(int32_t socketUid)
{
    if (!ASSERT(_serverState._hasSocket) || !ASSERT(_serverState._socketUid == socketUid))
        return;
    // Core and hero state stay, so a human who loses the connection keeps the seat, the team and
    // the hero.
    _serverState = PlayerSlotServerState();
    _humanLoadState = PlayerSlotHumanLoadState();
    _humanPlayState = PlayerSlotHumanPlayState();
}

// Only the core state changes here. Hero, load and play state carry over, so it takes Unoccupy to
// drop those of an earlier occupant.
void PlayerSlot::OccupyWithHuman(const PlayerSlotHumanDetails& details)
{
    _coreState.status = PlayerSlotStatus::OccupiedWithHuman;
    _coreState._humanDetails = details;
    _coreState.humanServerDetails = PlayerSlotHumanServerDetails();
    // An occupied seat needs a difficulty even for a human: PlayerSlotCoreState refuses to read
    // one where it is Invalid.
    _coreState._playerAiDifficulty = PlayerAiDifficulty::Hard;
}

void PlayerSlot::Unoccupy()
{
    _coreState.status = PlayerSlotStatus::Unoccupied;
    _coreState._humanDetails = PlayerSlotHumanDetails();
    _coreState._playerAiDifficulty = PlayerAiDifficulty::Invalid;
    // Replacing the whole record drops the lock, skin, familiar item and kit together with the
    // hero.
    _heroState = PlayerSlotHeroState();
    _humanLoadState = PlayerSlotHumanLoadState();
    _humanPlayState = PlayerSlotHumanPlayState();
}

const PlayerSlotHumanDetails& PlayerSlot::HumanDetails() const
{
    ASSERT(IsOccupiedWithHuman());
    return _coreState._humanDetails;
}

const char* PlayerSlot::PlayerName() const
{
    return HumanDetails().playerName;
}

// Copies just the three values that may change between joins; the other details of the seated
// human stay. The name is cleared first because Append adds to what is there.
void PlayerSlot::UpdateHumanDetails(const PlayerSlotHumanDetails& newDetails)
{
    if (!ASSERT(IsOccupiedWithHuman()) || !ASSERT_AS(_coreState._humanDetails.accountId == newDetails.accountId,
                                                     "_coreState._humanDetails.accountId == newDetails.accountId"))
        return;
    PlayerSlotHumanDetails& details = _coreState._humanDetails;
    details.playerName.Clear();
    details.playerName.Append(newDetails.playerName);
    details.playerLevel = newDetails.playerLevel;
    details.unitAiEnabled = newDetails.unitAiEnabled;
}

const char* PlayerSlot::AiName() const
{
    ASSERT(IsOccupiedWithAi());
    if (!_heroState._heroDefId.IsValid())
        return Text(&UserInterfaceConstData::randomAvatarAiName);
    const IUnitDef* def = FindHeroUnitDef(_heroState._heroDefId, "_heroState._heroDefId.ProxyUnit() != NULL");
    return def != nullptr ? def->ui.heroScreen.aiName.GetText() : "";
}

const char* PlayerSlot::HeroName() const
{
    if (!_heroState._heroDefId.IsValid())
        return Text(&UserInterfaceConstData::unassignedAvatarName);
    const IUnitDef* def = FindHeroUnitDef(_heroState._heroDefId, "_heroState._heroDefId.ProxyUnit() != NULL");
    return def != nullptr ? def->ui.name.GetText() : "";
}

// Null also when the hero's definition cannot be found, or when no group of the hero holds the
// chosen skin.
const UnitSkinGroupDef* PlayerSlot::HeroSkinGroupDef() const
{
    const IUnitDef* def = FindHeroUnitDef(_heroState._heroDefId, "_heroState._heroDefId.ProxyUnit() != NULL");
    if (def == nullptr)
        return nullptr;
    if (!_heroState._heroSkinDefId.IsValid())
    {
        // The first group stands for the default skin, so a hero needs at least one.
        if (!ASSERT(def->skins.skinGroupDefs.Count() > 0))
            return nullptr;
        return &def->skins.skinGroupDefs[0];
    }
    return UnitSkins::FindSkinGroupDef(def->skins, _heroState._heroSkinDefId);
}

const char* PlayerSlot::HeroSkinName() const
{
    const UnitSkinGroupDef* group = HeroSkinGroupDef();
    return group != nullptr ? group->ui.name.GetText() : "";
}

void PlayerSlot::SetHero(const EntityDefId& heroDefId)
{
    if (!ASSERT(IsOccupiedWithHumanOrAi()) || !ASSERT(!_heroState._isLocked))
        return;
    _heroState._heroDefId = heroDefId;
    // The old skin belongs to the former hero; kept, HeroSkinGroupDef would search the new hero's
    // groups for it.
    _heroState._heroSkinDefId.Clear();
}

void PlayerSlot::SetAiHero(const EntityDefId& heroDefId)
{
    if (!ASSERT(IsOccupiedWithAi()))
        return;
    SetHero(heroDefId);
    const IUnitDef* def = FindHeroUnitDef(heroDefId, "heroDefId.ProxyUnit() != NULL");
    // The seat is known to be a computer's here, so SetHeroKit stores this kit uncut.
    if (def != nullptr)
        SetHeroKit(def->hero.aiHeroKit);
}

// Needs a hero first, as the skin is checked against that hero's groups. The lock is not looked
// at, so a skin can still change on a locked seat.
void PlayerSlot::SetHeroSkin(const EntityDefId& skinDefId)
{
    if (!ASSERT(IsOccupiedWithHumanOrAi()))
        return;
    const IUnitDef* def = FindHeroUnitDef(_heroState._heroDefId, "_heroState._heroDefId.ProxyUnit() != NULL");
    if (def == nullptr)
        return;
    if (UnitSkins::FindSkinGroupDef(def->skins, skinDefId) == nullptr)
    {
        OUTPUT_PRINT("Warning : ignoring ChangeHeroSkin as hero does not contain skin { Hero:%s , Skin:%s }",
                     _heroState._heroDefId.GetName(), skinDefId.GetName());
        return;
    }
    _heroState._heroSkinDefId = skinDefId;
}

void PlayerSlot::SetFamiliarItem(const EntityDefId& familiarItemDefId)
{
    if (!ASSERT(IsOccupiedWithHumanOrAi()))
        return;
    _heroState._familiarItemDefId = familiarItemDefId;
}

void PlayerSlot::SetHeroKit(const PlayerSlotHeroKit& kit)
{
    if (!ASSERT(IsOccupiedWithHumanOrAi()))
        return;
    _heroState._heroKit = BuildHeroKit(kit);
}

// Works out both budgets, then cuts a copy; the seat itself is not changed. For example, with
// level 19, one gear point per 5 levels and at most 3 gear points, the gear budget is min(20 / 5,
// 3) = 3. With an attribute cap of 30 the attribute budget is min(20, 30) = 20.
PlayerSlotHeroKit PlayerSlot::BuildHeroKit(const PlayerSlotHeroKit& kit) const
{
    if (IsOccupiedWithAi() || g_worldConst == nullptr)
        return kit;
    const HeroKitsConstData& limits = g_worldConst->heroKits;
    const int32_t levelPlusOne = LevelPlusOne();
    const int32_t attributeBudget = AttributeBudget();
    // A rate of zero or less gives no gear points, which also avoids a division by zero.
    const int32_t gearBudget =
        limits.accountLevelsPerGearPoint > 0
            ? std::min(levelPlusOne / limits.accountLevelsPerGearPoint, limits.totalMaxGearPoints)
            : 0;
    // The limiter works on the online service's form of a kit, so the kit is converted there and
    // back, its gear going from ids to good names and to ids again.
    Qor::HeroKit qorKit;
    kit.ToQorHeroKit(qorKit);
    const bool cut = QorHeroKitHelper::LimitToBudgets(qorKit, attributeBudget, gearBudget);
    PlayerSlotHeroKit built;
    built.FromQorHeroKit(qorKit);
    if (cut)
        OUTPUT_PRINT("Detected Invalid HeroKit from Player { AccountId:%lld }",
                     static_cast<long long>(_coreState._humanDetails.accountId));
    return built;
}

// Never negative: level -5 is held to -1 and gives 0, and INT32_MAX is held one lower and gives
// INT32_MAX.
int32_t PlayerSlot::LevelPlusOne() const
{
    // A peer's level may be anything: held where adding one cannot overflow.
    return std::clamp(_coreState._humanDetails.playerLevel, -1, INT32_MAX - 1) + 1;
}

// Without world constants the cap is 0, so no points may be spent. Level 19 with a cap of 15 gives
// 15.
int32_t PlayerSlot::AttributeBudget() const
{
    const int32_t cap = g_worldConst != nullptr ? g_worldConst->heroKits.totalMaxAttributePoints : 0;
    return std::min(LevelPlusOne(), cap);
}

FixedString<512> PlayerSlot::ToText() const
{
    // PlayerName and AiName assert on the wrong kind of seat, so the status is asked first and a
    // free seat prints an empty name.
    const char* name = IsOccupiedWithHuman() ? PlayerName() : IsOccupiedWithAi() ? AiName() : "";
    const char* hero = IsOccupiedWithHumanOrAi() ? HeroName() : "";
    FixedString<512> text;
    text.Format("{ Status:%s , Name:%s , Hero:%s , Skin:%s , TeamIndex:%d , HasSocket:%s , SocketUid:%d }",
                ToString(_coreState.status), name, hero, HeroSkinName(), _coreState.teamIndex,
                BoolText(_serverState._hasSocket), _serverState._socketUid);
    return text;
}
