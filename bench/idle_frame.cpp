// One frame of the resting top menu, every sheet in and nothing moving, made by the same loop turn
// as the real window's (stage 800 x 480 stretched over 1280 x 800, software renderer). Prints
// "ratio idle/budget <value>": its cost over the 33.3 ms a frame may take.
#include <algorithm>
#include <chrono>
#include <cstdio>

#include <benchmark/benchmark.h>

#include "TopMenuStart.h"
#include "platform/display/Renderer.h"

int main() {
    benchkit::TopMenu menu;
    if (!menu.ready) return 1;
    plat::Harness& h = *menu.harness;
    // Rounds of frames; the fastest round stands for the frame (other programs share the machine).
    const int rounds = 8, frames = 60;
    double best = 1e9;
    const auto drawsBefore = h.app().painter().drawCount();
    for (int r = 0; r < rounds; ++r) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) h.stepFrames(1);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        best = std::min(best, ms / frames);
    }
    const double draws = static_cast<double>(h.app().painter().drawCount() - drawsBefore) / (rounds * frames);
    benchmark::DoNotOptimize(draws);
    std::printf("resting top menu: %.4f ms a frame, %.1f pictures drawn a frame\n", best, draws);
    std::printf("ratio idle/budget %.4f\n", best / benchkit::kBudgetMs);
    return 0;
}
