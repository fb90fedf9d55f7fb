#include "Game/Entity/Quest/OrderedTowerLabels.h"

void OrderedTowerLabels::Read(Archive& archive)
{
    ReadFixedVector(archive, "towerLabelCount", "towerLabel", towerLabels);
}

void OrderedTowerLabels::Write(Archive& archive)
{
    WriteFixedVector(archive, "towerLabelCount", "towerLabel", towerLabels);
}
