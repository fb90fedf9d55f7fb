#include "Game/Qor/RestModels/QorRatedGamePlayerInfo.h"

#include "Core/String/StringLib.h"
#include "Game/Qor/QorRestJsonObject.h"

namespace
{
// A name that does not fit would be cut into the name of another definition; the id gets one
// that names none instead (a definition name never holds a "|").
constexpr const char* kUnfitName = "|";

void SetDefName(EntityDefId& id, const char* name)
{
    id.Clear();
    if (GetStringLength(name) > EntityDefId::kMaxNameLength)
        id.SetName(kUnfitName);
    else
        id.SetName(name);
}
} // namespace

void QorRatedGamePlayerInfo::ReadJson(const QorRestJsonObject& json)
{
    team = json.GetInt("Team");
    accountId = json.GetInt64("AccountId");
    SetDefName(heroName, json.GetString("HeroName"));
    SetDefName(skinName, json.GetString("SkinName"));
}
