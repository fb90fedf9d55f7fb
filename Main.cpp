// Program entry. Start-up grows here system by system; today it reports the
// compiled-in version and ends.
#include "BuildInfo.h"

#include <cstdio>

int main()
{
    std::printf("%s %d.%d.%d.%d\n", KESTU_PRODUCT_NAME, KESTU_VERSION_MAJOR, KESTU_VERSION_MINOR,
                KESTU_VERSION_RELEASE, KESTU_VERSION_BUILD);
    return 0;
}
