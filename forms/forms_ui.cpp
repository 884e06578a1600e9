// Generates ui_TFormGetcolor.h once, in a directory every user of the main form sees.
#include "ui_TFormGetcolor.h"
