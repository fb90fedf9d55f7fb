// The event physics of a unit (its `eventPhysics`): a scripted trajectory that world actions start
// and that the world's physics pass updates instead of the unit's move: levitating, jumping, being
// knocked back, travelling in a direction, to a unit, to a point or along a curve, falling,
// following a parent, being trapped or blinking. It ends on its own (arrival, time, an invalid
// position, a lost parent or target) or is stopped from outside. Every start and stop goes to the
// world's event log.
//
// Curves never divide by a speed that is not above 0: such a travel takes no time and lands at
// once, and the stop rules then end it.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/PartKeptChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Unit/Movement/UnitPhysicsStep.h"
#include "Game/Entity/Unit/UnitEventPhysicsParams.h"
#include "Game/Entity/Unit/UnitEventPhysicsState.h"

#include <cstdint>

class Entity;
class IUnit;
class World;
class Basis;

class UnitEventPhysics : public Archivable, public Checksummable
{
public:
    explicit UnitEventPhysics(Entity* thisEntity);
    // Destroyed during a start is reported.
    virtual ~UnitEventPhysics();
    UnitEventPhysics(const UnitEventPhysics&) = delete;
    UnitEventPhysics& operator=(const UnitEventPhysics&) = delete;

    bool IsActive() const { return params.eventType != UnitEventPhysicsEventType::Invalid; }
    // Asserts that the physics is active.
    const UnitEventPhysicsParams& GetParams() const;
    bool IsSkillShot() const;
    const UnitEventPhysicsState& State() const { return state; }

    // Whether the unit's traits allow params to start.
    bool CanStart(const UnitEventPhysicsParams& params) const;
    // A refused start changes nothing; a start ends the running physics first.
    void Start(const UnitEventPhysicsParams& params);
    // A sourceBuffId other than the running physics' own is printed and ignored.
    void Stop(UnitEventPhysicsStopType stopType, int32_t sourceBuffId);
    // A stop from the unit's own side (release, death, a disjoined source), with the running
    // physics' own source buff.
    void Stop(UnitEventPhysicsStopType stopType) { Stop(stopType, params.sourceBuffId); }
    // One update of the running physics; it may end it.
    void Update(const UnitPhysicsStep& step);

    // Skill shots: a unit hit in the collision update of that rate, and the notices of the new hits
    // once the collisions of the rate are done.
    void AddCollidedUnit(Entity* unit, bool isSlowUpdate);
    void UpdateCollidedUnits(bool isSlowUpdate);
    const EntityList& CurrentCollidedUnits(bool isSlowUpdate) const;
    const EntityList& PreviousCollidedUnits(bool isSlowUpdate) const;

    // A released entity is no longer referenced: a lost parent or target ends the physics at its
    // next update.
    void ClearReferencesTo(const Entity* entity);

    // "params", "state", then the four collided lists.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Kept between the calls that change the physics (start, stop, update, the collided units and
    // released references): most units are in none for most of a match.
    void GetChecksum(int32_t& checksum) const override
    {
        ASSERT_AS(isCurrentlyStartingEventPhysics == false, "isCurrentlyStartingEventPhysics == false");
        checksum = static_cast<int32_t>(keptChecksum.Get([this] { return SumAfresh(); }));
    }
    // The kept sum GetChecksum answers, which the unit gathers with its other parts' kept sums.
    PartKeptChecksum& KeptSum() { return keptChecksum; }

private:
    IUnit& Unit() const;
    World& GetWorld() const;
    Vector3 Ground(const Vector3& position) const;
    // The first walkable ground point from point back towards from.
    Vector3 WalkableGround(const Vector3& point, const Vector3& from) const;
    bool IsOnUnblockedNavMesh(const Vector3& position) const;
    bool IsOnTerrain(const Vector3& position) const;
    // The unit's rotation looking along direction by the facing type; its own for OriginalOrientation
    // or without a horizontal direction.
    Basis FacingBasis(const Vector3& position, const Vector3& direction) const;
    void MoveTo(const Basis& basis);
    void SetMoveVelocity(const Vector3& velocity);
    void Disjoin();
    // The height of the unit's curve at parameter u of a travel of travelTime: 1 when it takes no time.
    float CurveParameter(float elapsed) const;
    float BezierTravelTime() const;

    void StartType();
    void StartJump();
    void StartKnockback();
    void StartMimic();
    // Stop type, or -1 to go on.
    int32_t UpdateType(const UnitPhysicsStep& step);
    int32_t UpdateLevitate(float dt);
    int32_t UpdateBezier(float t);
    int32_t UpdateTravelInDirection(float t, float dt);
    int32_t UpdateTravelToEntity(float t, float dt);
    int32_t UpdateTravelToPoint(float dt);
    int32_t UpdateHermite(float t);
    int32_t UpdateFreeFall(float t);
    int32_t UpdateBlink(float t);
    int32_t UpdateMimic(float dt);
    void PrintForeignStop(UnitEventPhysicsStopType stopType, int32_t sourceBuffId) const;

    Entity* thisEntity;
    UnitEventPhysicsParams params;
    UnitEventPhysicsState state;
    EntityList currentCollidedUnitsSlowUpdate;
    EntityList currentCollidedUnitsFastUpdate;
    EntityList previousCollidedUnitsSlowUpdate;
    EntityList previousCollidedUnitsFastUpdate;
    bool isCurrentlyStartingEventPhysics = false;
    PartKeptChecksum keptChecksum;

    uint32_t SumAfresh() const;

    template <typename Io>
    void Visit(Io& io);
};
