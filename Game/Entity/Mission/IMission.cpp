/*
 * Ties a mission entity to a pooled behaviour object and passes updates, checksums and archive
 * visits on to it. CreateMission makes the behaviour, also at the start of a read, and
 * ReleaseMission must hand it back before the part is destroyed. Priority and CanTakeOverUnit
 * settle which mission may take a hero, and at equal priority only two hunts can trade one.
 * Missions that serve a quest reach its behaviour through a check of the quest's type.
 */
#include "Game/Entity/Mission/IMission.h"

#include "Game/AI/AiHelper.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityPool.h"
#include "Game/Entity/EntityType.h"
#include "Game/Entity/Mission/DefendBaseMission.h"
#include "Game/Entity/Mission/IMissionDef.h"
#include "Game/Entity/Mission/KillHeroMission.h"
#include "Game/Entity/Mission/LaneMission.h"
#include "Game/Entity/Mission/Mission.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"

namespace
{
// Below DefendBaseMission's 9, so defending the base outranks the kinds that fall back to this
// value.
constexpr float kQuestPriority = 5.0f;

uint32_t IdOrZero(const Entity* entity)
{
    return entity != nullptr ? static_cast<uint32_t>(entity->GetId()) : 0u;
}
} // namespace

IMission::IMission(Entity* thisEntity, const IMissionDef& def)
    : _def(&def)
    , thisEntity(thisEntity)
{
}

IMission::~IMission()
{
    // ASSERT_AS yields its condition, so a behaviour left over is reported and then still
    // released.
    if (!ASSERT_AS(_mission == NULL, "_mission == NULL"))
        ReleaseMission();
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(IMission)

template <typename Io>
void IMission::Visit(Io& io)
{
    if (io.IsReading())
        CreateMission();
    // A mission without a behaviour archives none of the behaviour's fields, so the references
    // follow directly.
    if (_mission != nullptr)
        io.Inline(*_mission);
    // Entity references can be resolved only against a world's entities; without them the visit
    // ends after the behaviour's fields.
    WorldEntities* entities = io.Entities();
    if (entities == nullptr)
        return;
    io.EntityReference(*entities, "team", &_team, EntityType::Team);
    io.EntityReference(*entities, "quest", &_quest, EntityType::Quest);
}

void IMission::GetChecksum(int32_t& checksum) const
{
    int32_t missionChecksum = 0;
    if (_mission != nullptr)
        _mission->GetChecksum(missionChecksum);
    // Summed as unsigned, where an overflow wraps round instead of being undefined.
    checksum = static_cast<int32_t>(static_cast<uint32_t>(missionChecksum) + IdOrZero(_team) + IdOrZero(_quest));
}

void IMission::CreateMission()
{
    if (!ASSERT_AS(_mission == NULL, "_mission == NULL"))
        ReleaseMission();
    // Without a pool the mission stays without a behaviour, which Update and GetChecksum both
    // allow for.
    if (g_entityPool != nullptr)
        _mission = g_entityPool->CreateMission(*_def, thisEntity);
}

void IMission::ReleaseMission()
{
    if (_mission != nullptr && g_entityPool != nullptr)
        g_entityPool->ReleaseMission(_mission);
    _mission = nullptr;
}

void IMission::ForgetRefusedState()
{
    _team = nullptr;
    _quest = nullptr;
    if (_mission != nullptr)
        _mission->ForgetRefusedState();
}

bool IMission::Update(float dt)
{
    return _mission != nullptr && _mission->Update(dt);
}

float IMission::GetPriority() const
{
    // The behaviour is asked only when it is of the type's class: a stand-in behaviour of another
    // class answers as a kind without a behaviour.
    switch (_def->_missionType)
    {
    case MissionType::KillHero:
    {
        const KillHeroMission* hunt = dynamic_cast<const KillHeroMission*>(_mission);
        return hunt != nullptr ? hunt->GetPriority() : KillHeroMission::kPriority;
    }
    case MissionType::Lane:
    {
        const LaneMission* lane = dynamic_cast<const LaneMission*>(_mission);
        return lane != nullptr ? lane->GetPriority() : 0.0f;
    }
    case MissionType::DefendBase:
        return DefendBaseMission::kPriority;
    default:
        return kQuestPriority;
    }
}

bool IMission::CanTakeOverUnit(const Entity& unit) const
{
    const Entity* other = AiHelper::GetMissionFromUnitsPlayer(unit);
    if (other == nullptr || other == thisEntity || other->IMission() == nullptr)
        return false;
    const IMission& current = *other->IMission();
    // Compared exactly: two hunts of differing priority get false here, and the higher priority
    // has to decide elsewhere.
    if (current.GetPriority() != GetPriority())
        return false;
    if (current.Def()._missionType != MissionType::KillHero || _def->_missionType != MissionType::KillHero)
        return false;
    // Between two hunts the hero goes to the one whose enemy hero it reaches and kills sooner.
    const KillHeroMission* mine = dynamic_cast<const KillHeroMission*>(_mission);
    const KillHeroMission* theirs = dynamic_cast<const KillHeroMission*>(current._mission);
    return mine != nullptr && theirs != nullptr && mine->CanTakeOverUnitFrom(unit, *theirs);
}

bool IMission::IsOfType(MissionType missionType) const
{
    return ASSERT_AS(_def->_missionType == missionType, "_def->_missionType == missionType");
}

// GetQuestBehavior casts this result with static_cast, so the quest's type must first be shown to
// equal that of the definition's proxy quest; a mismatch has to end in null.
QuestBehavior* IMission::QuestBehaviorOfDefType() const
{
    if (_quest == nullptr || _quest->IQuest() == nullptr)
        return nullptr;
    const QuestMissionDef* questDef = _def->QuestDef();
    // A mission type that serves no quest has no quest record, so proxy stays null and the
    // assertion below reports it.
    const Entity* proxy = questDef != nullptr ? questDef->questDefId.GetProxyQuest() : nullptr;
    const ::IQuest& quest = *_quest->IQuest();
    if (!ASSERT_AS(proxy != NULL && quest.Def().questType == proxy->IQuest()->Def().questType,
                   "_quest->IQuest()->Def()->questType == questDefId.ProxyEntity()->IQuest()->Def()->questType"))
        return nullptr;
    return quest.Behavior();
}
