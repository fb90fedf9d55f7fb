// The rules of one quest type, owned by its quest entity and made by the entity pool's internal
// quest pool. The world tells the behaviour when its quest starts, updates it every tick and tells
// it when the quest ends; between start and end the world's events reach the running quest's
// behaviour. Every operation a type does not need answers a neutral value here.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"
#include "Core/Type/Checksum.h"
#include "Game/Entity/Quest/QuestEnums.h"
#include "Game/Entity/Quest/QuestInstructionStates.h"
#include "Game/Entity/Quest/QuestRewardItems.h"
#include "Game/Render/Unit/UnitDialogType.h"

#include <cstdint>

class Archive;
class BrushId;
class Entity;
class EntityDefId;
class IQuest;
class MajorAlertDef;
class Painter;
class QuestHeroOverlayLayout;
class QuestMiniMapMarkers;
class QuestPaintContext;
class QuestPipCountDef;
class QuestStatusDrawing;
struct Matrix33;
struct PipCountValues;
struct Rect;
class StringId;
struct Vector3;
class World;
class WorldActionParams;
class WorldPoint;
enum class EntityType : int32_t;
enum class UnitDialogType : int32_t;

class QuestBehavior : public Archivable, public Checksummable
{
public:
    using ValueText = FixedString<256>;

    // thisEntity: the quest entity; null only for a behaviour outside a world.
    explicit QuestBehavior(Entity* thisEntity);
    QuestBehavior(const QuestBehavior&) = delete;
    QuestBehavior& operator=(const QuestBehavior&) = delete;

    // The type's state, before the quest part's fields.
    void Read(Archive&) override {}
    void Write(Archive&) override {}
    virtual ~QuestBehavior() = default;
    virtual void Start() = 0;
    // dt in seconds of world time; true once the quest is finished.
    virtual bool Update(float dt) = 0;
    // The quest is being completed, before the winners are paid: the type's own results.
    virtual void OnFinished() = 0;
    // After the quest stopped being active: the type removes what it made.
    virtual void Cleanup() = 0;
    virtual QuestInstructionStates GetInstructionStates() const { return QuestInstructionStates(); }
    // The unit the status panel follows; null for none.
    virtual Entity* ObjectiveUnit() const { return nullptr; }
    // The definition's "objectiveSummaryIcon"; null without a quest entity.
    virtual const BrushId* ObjectiveSummaryIcon() const;
    virtual bool HasTeamSummaryValues() const { return false; }
    virtual void TeamSummaryValueText(ValueText& text, int32_t) const { text.Clear(); }
    virtual bool HasPerPlayerValues() const { return false; }
    virtual int32_t PerPlayerValue(int32_t) const { return 0; }
    virtual void PerPlayerValueText(ValueText& text, int32_t) const { text.Clear(); }
    virtual const BrushId* PerPlayerValueIcon() const { return nullptr; }
    virtual bool HasParticipantUI() const { return false; }
    virtual bool IsParticipant(int32_t) const { return false; }
    virtual QuestRewardItems GetRewardItems() const { return QuestRewardItems(); }
    // Whether the creep camp spawner may spawn while the quest runs.
    virtual bool AllowsCreepCampSpawn(const Entity&) const { return true; }
    // Seconds a spawner that may not spawn waits; not negative.
    virtual float CreepCampSpawnDelay() const { return 0.0f; }
    virtual bool ShowsPortraitUnit(const Entity&) const { return true; }
    virtual void OnUnitCreated(Entity&) {}
    // killer: the unit, or null; killingPlayer: the killer's owner, else the player the death
    // names as the damage's source; creditedPlayer: who earns the kill, null when nobody does.
    virtual void OnUnitKilled(Entity&, Entity*, Entity*, Entity*) {}
    virtual void OnUnitReleased(Entity&) {}
    virtual void OnItemCreated(Entity&) {}
    virtual void OnItemReleased(Entity&) {}
    // hero finished picking up pickedUnit (null when the item came another way) into item; isMore:
    // the hero already held the item and its count grew.
    virtual void OnUnitPickUpFinished(Entity&, Entity*, Entity&, bool) {}
    // item was dropped off as unit.
    virtual void OnItemDroppedOff(Entity&, Entity&) {}
    // captured belonged to previousTeamIndex before capturer took it.
    virtual void OnUnitCaptured(Entity&, Entity&, int32_t) {}
    virtual void OnTrigger(const char*, Entity*, const WorldActionParams&, float) {}
    // attacker may be null.
    virtual void OnUnitDamaged(Entity*, Entity&) {}
    // While the world preloads its data.
    virtual void PreLoadData() {}
    // The quest's marks in the main view, each on a world with a client: over a hero's status
    // overlay within its area (at the root window's layout and text scales), and over a unit the
    // quest marks for its overlay. Nothing by default.
    virtual void RenderMainViewOverlay(QuestPaintContext&, Entity&, const Rect&, float, float) const {}
    virtual void RenderUnitQuestOverlay(QuestPaintContext&, Entity&, float) const {}
    // The quest's marks on the minimap, through the markers the minimap hands over; none of its
    // own by default.
    virtual void RenderMinimap(QuestMiniMapMarkers&) const {}
    // The quest's status in the HUD's quest window, drawn with one of the panel's operations;
    // nothing by default.
    virtual void RenderStatusPanel(QuestStatusDrawing&, Painter&) const {}

    // Sums with 32-bit wrap-around, as the checksums of the types' fields do.
    static void AddToChecksum(int32_t& checksum, uint32_t value)
    {
        checksum = static_cast<int32_t>(static_cast<uint32_t>(checksum) + value);
    }

    // Kills the unit with LifetimeExpired; nothing for null.
    static void Expire(Entity* unit);
    // The team of a unit; -1 for null or a unit of no team.
    static int32_t TeamOfUnit(const Entity* unit);
    // The owning player's hero of an item; null when either is missing.
    static Entity* HeroOfItemOwner(const Entity* item);

protected:
    // The quest part of thisEntity; null without one.
    IQuest* Quest() const;
    // The "%d" text of PerPlayerValue, for the types that show counts.
    void CountText(ValueText& text, int32_t playerIndex) const;
    // The world of thisEntity; null outside one.
    World* GameWorld() const;
    // The quest's questLevel; 0 without a quest part.
    int32_t QuestLevel() const;
    // The active player's team on a world with a client; -1 elsewhere.
    int32_t ActiveTeamIndex() const;
    // The active player's hero on a world with a client; null elsewhere.
    Entity* ActiveHero() const;
    // The most of the item a player holds in one stack; -1 without an item definition.
    static int32_t ItemStackLimit(const EntityDefId& itemDefId);
    // The active player's seat on a world with a client; -1 elsewhere or without one.
    int32_t ActivePlayerIndex() const;
    // The other side of the active player's on a world with a client; -1 elsewhere.
    int32_t EnemyTeamIndex() const;
    // Whether the active player's side sees the unit; false for null or without a client.
    bool IsDetectedByActivePlayer(const Entity* unit) const;
    // Friendly for the active player's side, Neutral for no side (-1), Enemy for any other.
    QuestObjectiveType OwnerOfTeam(int32_t teamIndex) const;
    // The hero's count overlay: PerPlayerValue of its player, nothing below 1, with active for
    // the active player's own hero (its text given the value and maximum) and other for the
    // others (the value alone), the text in the maximum's colour at maximum.
    void RenderCountOverlay(Painter& painter, const Entity& hero, const Rect& area, float layoutScale, float textScale,
                            const QuestHeroOverlayLayout& active, const QuestHeroOverlayLayout& other,
                            int32_t maximum) const;
    // The status panel's icon (the quest's summary icon, framed as neutral) beside two value bars:
    // the active player's side, then the other side, each its value of maximum with its pending
    // part.
    void RenderTeamBars(QuestStatusDrawing& panel, Painter& painter, float activeValue, float enemyValue, float maximum,
                        float activePending = 0.0f, float enemyPending = 0.0f) const;
    // The same with two units' health bars (as a share when asPercentage); a missing unit's bar
    // draws nothing.
    void RenderUnitBars(QuestStatusDrawing& panel, Painter& painter, const Entity* activeUnit, const Entity* enemyUnit,
                        bool asPercentage) const;
    // The icon framed as owner beside the unit's health bar.
    void RenderObjectiveBar(QuestStatusDrawing& panel, Painter& painter, QuestObjectiveType owner, const Entity* unit,
                            bool asPercentage) const;
    // The icon beside the kind's two pip rows: the active player's side, then the other side.
    void RenderPips(QuestStatusDrawing& panel, Painter& painter, const QuestPipCountDef& pips,
                    const PipCountValues& active, const PipCountValues& enemy) const;
    // A major alert for the entity (null for none), only from a world whose client presents.
    void RaiseMajorAlert(const MajorAlertDef& alert, Entity* entity) const;
    // The unit's voice line on a world with a client; nothing for a null unit.
    void PlayDialog(Entity* unit, UnitDialogType type) const;
    // Casts the ability of the definition for the team at the quest's level on the target (null
    // for none); an unset definition casts nothing.
    void UseQuestAbility(const EntityDefId& abilityDefId, int32_t teamIndex, Entity* target) const;
    // A unit of the definition at unit level 0 for the team (-1 for none), its quest overlay as
    // asked; null without a world or a definition.
    Entity* CreateUnitForTeam(const EntityDefId& defId, const Vector3& position, const Matrix33& rotation,
                              int32_t teamIndex, bool hasQuestOverlay) const;
    // A buff agent of the world constants for the team at the position, facing the world's axes.
    Entity* CreateBuffAgent(const Vector3& position, int32_t teamIndex) const;
    // A world point's position on the ground; null for a missing point, which leaves position.
    const WorldPoint* FindGroundPoint(const char* name, Vector3& position) const;
    // A unit of the definition for the team (-1 for none) at the quest's level; null without a
    // world or a unit definition.
    Entity* CreateQuestUnit(const EntityDefId& defId, const Vector3& position, int32_t teamIndex) const;
    // The reward record with the item of the definition, none when it names no item.
    static QuestRewardItems RewardItemsOf(const EntityDefId& itemDefId);
    // The item of the definition goes to every player of the winning team, when there is one.
    void GiveRewardToWinningTeam(const EntityDefId& itemDefId) const;
    // How many of the definition's item the player carries in its quest item slot; 0 without a
    // player or such an item.
    static int32_t QuestItemCount(const Entity* player, const EntityDefId& itemDefId);
    // The sum of QuestItemCount over the players seated in the team; 0 for a team the world
    // does not have.
    int32_t TeamQuestItemCount(int32_t teamIndex, const EntityDefId& itemDefId) const;
    // The value text put into format (one parameter) and copied into text.
    static void FormatTeamSummary(ValueText& text, const StringId& format, const char* value);

    Entity* thisEntity;
};
