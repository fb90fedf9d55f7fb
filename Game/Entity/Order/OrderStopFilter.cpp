#include "Game/Entity/Order/OrderStopFilter.h"

void OrderStopFilter::Read(Archive& archive)
{
    archive.ReadBool("preserveMoveOrder", preserveMoveOrder);
    archive.ReadBool("preserveAttackOrder", preserveAttackOrder);
}

void OrderStopFilter::Write(Archive& archive)
{
    archive.WriteBool("preserveMoveOrder", preserveMoveOrder);
    archive.WriteBool("preserveAttackOrder", preserveAttackOrder);
}
