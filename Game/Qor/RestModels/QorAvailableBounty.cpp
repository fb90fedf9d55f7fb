/*
 * Fills the bounty from a JSON object, replacing the type name held before.
 */
#include "Game/Qor/RestModels/QorAvailableBounty.h"

#include "Game/Qor/QorRestJsonObject.h"

void QorAvailableBounty::ReadJson(const QorRestJsonObject& json)
{
    id = json.GetOptionalInt64("Id");
    typeName.Clear();
    typeName.Append(json.GetOptionalString("TypeName"));
}
