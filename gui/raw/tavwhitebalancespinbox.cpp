#include "tavwhitebalancespinbox.h"
