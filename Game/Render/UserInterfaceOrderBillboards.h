// The ground marker of a point-targeted ability order as the orders reach it: shown when such an
// order starts, faded when it ends. The view decides whether the unit's player sees it.
#pragma once

class Entity;
struct Vector3;

class UserInterfaceOrderBillboards
{
public:
    // A point-targeted use of ability by unit starts at point.
    virtual void ShowOrderBillboard(const Entity& unit, const Entity& ability, const Vector3& point) = 0;
    // The point-targeted order of unit ended.
    virtual void FadeOrderBillboard(const Entity& unit) = 0;

protected:
    ~UserInterfaceOrderBillboards() = default;
};
