#include "Game/ServiceRecords/QorEnums.h"

namespace Qor
{

} // namespace Qor
