// usage: phonebench_launch PROGRAM [ARGUMENT...]
// Prints "started" and the steady clock in nanoseconds, then becomes the program, so that whoever reads the output
// can time the program from its very start. Whoever started this one may be some way off, like the simulator.
#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fputs("usage: phonebench_launch PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }

    const auto started = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("started %lld\n", static_cast<long long>(std::chrono::nanoseconds(started).count()));
    std::fflush(stdout);
    execvp(argv[1], argv + 1);
    std::perror(argv[1]);
    return 1;
}
