#include "tavbatchpreviewsthread.h"
