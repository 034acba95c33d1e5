#include "MP_calc.h"
#include <cstdio>
int main() { std::printf("placeholder\n"); return 0; }
