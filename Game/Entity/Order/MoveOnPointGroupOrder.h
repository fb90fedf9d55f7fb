// Walk the world point group pointGroupIndex, as a creep wave walks its lane: from the point the
// unit stands nearest (or the next one when it stands between them), one point after the other,
// each destination shifted by the unit's place in its formation.
#pragma once

#include "Game/Entity/Order/Order.h"

class WorldPointGroup;

class MoveOnPointGroupOrder : public Order
{
public:
    // A unit this near a point's destination moves on to the next point.
    static constexpr float kStepOnDistance = 1.0f;

    explicit MoveOnPointGroupOrder(Entity* orderEntity);

    // "currentPointIndex" after the base keys.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override;

    OrderLocks Locks() const override { return OrderLocks::Moving(); }
    // The same kind, group, direction, forward, offset, attack move and hero skipping.
    bool IsDuplicateOf(const ::OrderParams& other) const override;
    bool AllowsAutoAttack() const override;
    int32_t CurrentPointIndex() const { return currentPointIndex; }

protected:
    void OnStart() override;
    void OnStop() override;
    void ResetState() override { currentPointIndex = -1; }
    bool OnOrderUpdate() override;

private:
    // The world's group of the index; null, reported, when there is none.
    const WorldPointGroup* PointGroup() const;
    int32_t PointCount() const;
    // Whether currentPointIndex names a point of the group.
    bool HasCurrentPoint() const;
    // The ground under the point plus the offset turned by the point's rotation (turned about the
    // vertical first when pointForward runs against it); false for a missing point.
    bool GetDestination(int32_t index, Vector3& destination) const;
    // Steps the index on when the unit has reached its point; whether it changed.
    bool AdvancePoint();
    int32_t FindStartPoint() const;

    int32_t currentPointIndex = -1;

    template <typename Io>
    void Visit(Io& io);
};
