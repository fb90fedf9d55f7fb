// What a new order is to do: one record describes every order, whoever issues it (a player's
// command, the unit AI, a world action, a script, physics, a spawn or a quest). The set-up
// operations fill a freshly constructed record. Entity fields are references
// into the world, never owned.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/Checksum.h"
#include "Game/Entity/Ability/AbilityEnums.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Order/OrderEnums.h"
#include "Game/Entity/Unit/Movement/UnitMovePhysicsEnums.h"

#include <cstdint>

class Entity;

class OrderParams : public Archivable, public Checksummable
{
public:
    // attackMoveType: a plain move; the owner may auto-attack all the way; the owner may
    // auto-attack once the destination lies within its derived movement radius.
    static constexpr int32_t kAttackMoveNone = 0;
    static constexpr int32_t kAttackMoveAll = 1;
    static constexpr int32_t kAttackMoveNearDestination = 2;

    // How a move reaches target: to its boundary when its movement definition asks for it, else
    // to its position.
    static UnitMovePhysicsMoveType MoveTypeToEntity(const Entity* target);
    // A move to target: to its boundary when its movement definition asks for it, else to its
    // position. Asserts a target.
    void SetupMoveToEntity(OrderSourceType source, const Entity& owner, Entity* target, int32_t attackMove,
                           const Vector3& offset);
    void SetupMoveToPosition(OrderSourceType source, const Entity& owner, const Vector3& position, int32_t attackMove,
                             const Vector3& offset);
    // A move in direction (a unit vector), without auto-attacks.
    void SetupMoveInDirection(OrderSourceType source, const Entity& owner, const Vector3& direction);
    // The unit AI's walk back to position.
    void SetupReturnMove(const Entity& owner, const Vector3& position);
    // A script's walk along the world point group of the index.
    void SetupMoveOnPointGroup(const Entity& owner, int32_t groupIndex, bool reverse, const Vector3& forward,
                               const Vector3& offset, int32_t attackMove);
    // Uses of ability; each asserts that the ability has an active action of the matching
    // targeting.
    void SetupUseAbility(OrderSourceType source, const Entity& owner, Entity* useAbility);
    void SetupUseAbilityOnEntity(OrderSourceType source, const Entity& owner, Entity* useAbility, Entity* target);
    void SetupUseAbilityAtPoint(OrderSourceType source, const Entity& owner, Entity* useAbility,
                                bool canCastToBestPosition, const Vector3& point);
    void SetupUseAbilityInDirection(OrderSourceType source, const Entity& owner, Entity* useAbility,
                                    const Vector3& point);
    // A command's smart cast: the target is chosen by rule when the order runs.
    void SetupSmartCast(const Entity& owner, Entity* useAbility, bool canCastToBestPosition,
                        AbilitySmartCastTarget target, Entity* lastKnownTarget);
    // The move follows targetEntity and counts as arrived within arrivalDistance; only for a Move
    // order with a target.
    void SetFollowTarget(float distance);
    // What every set-up does first: the AI flags by the source, and whether the owner may walk into
    // casting range (it must be able to move in lines, suppression aside).
    void InitCommon(const Entity& owner, OrderSourceType source);

    // An order is either queued behind the others or added in front of them, never both: setting
    // one while the other is set reports "!isQueued || !shouldAddInFront".
    void SetIsQueued(bool queued);
    void SetShouldAddInFront(bool inFront);
    bool IsQueued() const { return isQueued; }
    bool ShouldAddInFront() const { return shouldAddInFront; }

    // Every field under its name, in declaration order; the enumerations as whole numbers in
    // their ranges (a value outside is reported and read as -1), entity references through the
    // registry of the world state being read or written.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The sum of every field: booleans as 0 or 1, enumerations and integers by value, entity
    // references by id (0 for none), floats and vectors by the Fletcher-32 of their words, the
    // structure definition by its own checksum.
    void GetChecksum(int32_t& checksum) const override;
    // The checksum's two parts: every field but the entity references, which the object's bytes
    // decide, and the references by id.
    uint32_t ValuesChecksum() const;
    // Inline, since every order and unit move adds it at every world checksum.
    uint32_t ReferencesChecksum() const
    {
        return EntityIdTerm(targetEntity) + EntityIdTerm(ability) + EntityIdTerm(buff) + EntityIdTerm(player) +
               EntityIdTerm(lastKnownAttackTarget);
    }

    OrderType orderType = OrderType::Invalid;
    bool forceAttemptStopAllOrders = false;
    OrderSourceType sourceType = OrderSourceType::Invalid;
    Entity* targetEntity = nullptr;
    // For MoveInDirection the direction, a unit vector.
    Vector3 targetPosition;
    // The largest distance between two target positions for a new order to repeat a running one.
    float duplicateTargetPositionTolerence = 0.0f;
    UnitMovePhysicsMoveType moveType = UnitMovePhysicsMoveType::Invalid;
    int32_t attackMoveType = kAttackMoveNone;
    bool hasfollowTarget = false;
    float arrivalDistance = 0.0f;
    bool avoidTowers = false;
    bool ignoreIfDuplicateLastOrder = false;
    bool ignoreOffsetInDuplicateOrderParams = false;
    Entity* ability = nullptr;
    bool canMoveToGetInCastingRange = true;
    bool canCastToBestPositionIfNotInCastingRange = false;
    // The buff that issued the order, which alone stops it.
    Entity* buff = nullptr;
    Entity* player = nullptr;
    EntityDefId structureDefId;
    float leashRange = 0.0f;
    float directionChangeMaxInterval = 0.0f;
    AbilitySmartCastTarget smartCastTarget = AbilitySmartCastTarget::Invalid;
    int32_t pointGroupIndex = -1;
    bool reversePointGroupOrder = false;
    Vector3 pointForward;
    // Added to move destinations: the unit's place in a formation.
    Vector3 pointOffset;
    Entity* lastKnownAttackTarget = nullptr;
    // The unit AI leaves the unit alone while the order runs.
    bool blocksAi = true;
    bool canUseAbilityFSMMoveToLastKnownTargetPosition = false;
    bool canUpdatePriorityAutoAttackTarget = false;
    bool canUpdateShouldUnitMoveToAttack = false;
    bool ignoreAutoAttackHeroes = false;
    bool canMoveToUndetectedTargets = false;

private:
    bool isQueued = false;
    bool shouldAddInFront = false;

    template <typename Io>
    void Visit(Io& io);
};
