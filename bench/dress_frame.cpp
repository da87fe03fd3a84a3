// The dress shop's busiest frame drawn at 800 x 480, and a whole level simulated headless.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "DressPlayKit.h"
#include "GameSceneProbe.h"
#include "objects/CustMain.h"
#include "objects/hero.h"
#include "scenes/GameScene.h"
#include "utils/GameVars.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kBudgetMs = 1000.0 / 30.0;

// Level 25 with every purchase, three customers seated and the assistant walking: frames drawn
// by the software renderer, as the game's loop makes them.
double frameRatio() {
    DressPlayKit k(25, DressPlayKit::everythingOwned(), 11);
    k.startPlay();
    for (int i = 0; i < 30 * 120 && k.seatedCount() < 3; ++i) k.frame();
    // Rounds of frames; the fastest round stands for the frame (other programs share the machine).
    const int rounds = 6, frames = 60;
    double best = 1e9;
    for (int r = 0; r < rounds; ++r) {
        double total = 0;
        for (int i = 0; i < frames; ++i) {
            if (!inside(k.scene).herose()->walk && inside(k.scene).orders().size() < 2)
                k.tap(*inside(k.scene).MainDressArr()[static_cast<std::size_t>(i) % 6]);  // keep him walking
            const auto t0 = Clock::now();
            k.h.stepFrames(1);
            total += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        }
        best = std::min(best, total / frames);
    }
    std::printf("busiest frame: %d seated, assistant %s, %.3f ms a frame\n", k.seatedCount(),
                inside(k.scene).herose()->walk ? "walking" : "serving", best);
    return best / kBudgetMs;
}

// A 175-second level played through by a serving player, without drawing.
double simRatio() {
    DressPlayKit k(25, DressPlayKit::everythingOwned(), 12);
    k.startPlay();
    const auto t0 = Clock::now();
    int frames = 0;
    for (; frames < 30 * 400 && k.commands.empty(); ++frames) {
        k.serveStep();
        k.frame();
    }
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    const double played = frames / 30.0;
    std::printf("simulated level: %d frames (%.0f s of play) in %.4f s, ended with %s\n", frames, played, wall,
                k.commands.empty() ? "nothing" : k.commands.front().c_str());
    return wall / played;
}

}  // namespace

int main() {
    std::printf("ratio frame/budget %.4f\n", frameRatio());
    std::printf("ratio sim/realtime %.6f\n", simRatio());
    return 0;
}
