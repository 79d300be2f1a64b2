// The desktop program: parses the command line and runs the game.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("ripple-run %s\n", RIPPLE_VERSION);
            return 0;
        }
    }
    std::printf("ripple-run: nothing to run yet\n");
    return 0;
}
