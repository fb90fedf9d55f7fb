// The process entry: one run of the program.
#include "Application.h"

int main(int argc, char** argv)
{
    Application application;
    return application.Main(argc, argv);
}
