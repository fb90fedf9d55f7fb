// The process entry: one run of the program.
#include "Application.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitised program's leak check at exit cannot walk the dynamic thread-local blocks that
// Mesa's software driver leaves once the device's render targets have come and gone: g++ 12's
// runtime crashes in its tracer ("Tracer caught signal 11") instead of checking. Not tracking them,
// the leak check still runs over everything else.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif

int main(int argc, char** argv)
{
    Application application;
    return application.Main(argc, argv);
}
