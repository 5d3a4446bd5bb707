#include "app/DesktopLoop.h"
#include "app/Game.h"
#include "backends/openal/SoundCard.h"

int main(int argc, char** argv) {
    using namespace Halvesk;
    return RunProgram(argc, argv, [](const Options& options) {
        const Game game(options);
        const SoundCard soundCard;
        PlayOnDesktop();
    });
}
