// Which of a unit's existing orders survive when a new order stops the others: its move orders
// (Move and PickUp orders and the uses of Capture abilities) and its attack orders. Read and
// written as an object holding "preserveMoveOrder" and "preserveAttackOrder".
#pragma once

#include "Core/Archive/Archive.h"

class OrderStopFilter : public Archivable
{
public:
    OrderStopFilter() = default;
    OrderStopFilter(bool preserveMove, bool preserveAttack)
        : preserveMoveOrder(preserveMove)
        , preserveAttackOrder(preserveAttack)
    {
    }

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    bool operator==(const OrderStopFilter& rhs) const
    {
        return preserveMoveOrder == rhs.preserveMoveOrder && preserveAttackOrder == rhs.preserveAttackOrder;
    }

    bool preserveMoveOrder = false;
    bool preserveAttackOrder = false;

private:
    template <typename Io>
    void Visit(Io& io);
};
