// The dress shop's busiest frame made by the same loop turn as the real window's: stage 800 x 480
// stretched over a 1280 x 800 window (SDL's dummy video gives the window a framebuffer; software
// renderer), presented. Prints "ratio window/budget <value>": its cost over the 33.3 ms budget.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "DressPlayKit.h"
#include "GameSceneProbe.h"
#include "TopMenuStart.h"
#include "objects/CustMain.h"
#include "objects/hero.h"
#include "platform/display/Renderer.h"
#include "scenes/GameScene.h"

namespace {}  // namespace

int main() {
    // Level 25 with every purchase, three customers seated and the assistant kept walking.
    DressPlayKit k(25, DressPlayKit::everythingOwned(), 11, 0, benchkit::kWindowWidth, benchkit::kWindowHeight);
    if (!k.art) {
        std::printf("the atlas is missing\n");
        return 1;
    }
    k.startPlay();
    for (int i = 0; i < 30 * 120 && k.seatedCount() < 3; ++i) k.frame();
    // Only frames that were drawn and presented count: a frame equal to the last costs nothing
    // and would flatter the figure.
    const int rounds = 6, frames = 60;
    double best = 1e9;
    std::uint64_t presented = 0, stepped = 0;
    const auto drawsBefore = k.h.app().painter().drawCount();
    for (int r = 0; r < rounds; ++r) {
        double total = 0;
        int drawn = 0;
        for (int i = 0; i < frames; ++i) {
            if (!inside(k.scene).herose()->walk && inside(k.scene).orders().size() < 2)
                k.tap(*inside(k.scene).MainDressArr()[static_cast<std::size_t>(i) % 6]);
            const auto before = k.h.app().presentedFrames();
            const auto t0 = std::chrono::steady_clock::now();
            k.h.stepFrames(1);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            if (k.h.app().presentedFrames() == before) continue;
            total += ms;
            ++drawn;
        }
        presented += static_cast<std::uint64_t>(drawn);
        stepped += frames;
        if (drawn > 0) best = std::min(best, total / drawn);
    }
    const double draws =
        static_cast<double>(k.h.app().painter().drawCount() - drawsBefore) / static_cast<double>(presented);
    benchmark::DoNotOptimize(draws);
    std::printf(
        "busiest frame at %dx%d: %d seated, assistant %s, %.1f pictures, %llu of %llu frames drawn, "
        "%.3f ms a drawn frame\n",
        benchkit::kWindowWidth, benchkit::kWindowHeight, k.seatedCount(),
        inside(k.scene).herose()->walk ? "walking" : "serving", draws, static_cast<unsigned long long>(presented),
        static_cast<unsigned long long>(stepped), best);
    std::printf("ratio window/budget %.4f\n", best / benchkit::kBudgetMs);
    return 0;
}
