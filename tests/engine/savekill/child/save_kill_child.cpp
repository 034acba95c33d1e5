// save_kill_child <writer 0..2> <folder> <first generation>: saves generation
// after generation of one file until it is killed. It writes one byte to
// stdout once it is about to start, so the parent kills it while it saves.
#include "savekill_writers.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc != 4)
        return 2;
    const auto writer = static_cast<savekill::EWriter>(std::atoi(argv[1]));
    const QString folder = QString::fromLocal8Bit(argv[2]);
    int n = std::atoi(argv[3]);
    if (::write(1, "R", 1) != 1)
        return 3;
    for (;;)
        if (!savekill::Save(writer, folder, n++))
            return 1;
}
