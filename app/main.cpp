// The desktop game's entry point. Until the game exists it reports what the build contains.
#include <cstdio>

int main() {
    std::printf("Fenmark: engine layer and framework foundation built.\n");
    std::printf("The game itself is not part of this build yet.\n");
    return 0;
}
