// Wander inside a leash circle (centre targetPosition, radius leashRange): a new random direction
// at most every directionChangeMaxInterval seconds, and straight back towards the centre once the
// unit reaches the edge. Never finishes by itself.
#pragma once

#include "Game/Entity/Order/Order.h"

class MoveInRandomDirectionsOrder : public Order
{
public:
    explicit MoveInRandomDirectionsOrder(Entity* orderEntity);

    // "timeOfLastDirectionChange" after the base keys.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override;

    OrderLocks Locks() const override { return OrderLocks::Moving(); }
    // The same kind, centre, leash range and interval.
    bool IsDuplicateOf(const ::OrderParams& other) const override;
    float TimeOfLastDirectionChange() const { return timeOfLastDirectionChange; }

protected:
    void OnStart() override;
    void OnStop() override;
    void ResetState() override { timeOfLastDirectionChange = 0.0f; }
    bool OnOrderUpdate() override;

private:
    // A direction drawn from the world's stream.
    void ChangeDirection();
    void ReturnTowardsCentre();
    void MoveInDirection(const Vector3& direction);

    // World seconds.
    float timeOfLastDirectionChange = 0.0f;

    template <typename Io>
    void Visit(Io& io);
};
