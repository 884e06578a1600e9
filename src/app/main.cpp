#include "Startup.h"

int main(int argc, char *argv[])
{
    return colvaneMain(argc, argv);
}
