#include "Game/Qor/Generated/QorEnums.h"

namespace Qor
{

} // namespace Qor
