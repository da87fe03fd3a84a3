// Phase 1 of loading (decode, index and first cuts of the first three sheets) beside a bare
// decode of the same three PNG files. Prints "ratio phase1/decode <value>", and what the look at
// all eight sheets before the splash costs beside that decode.
#include "AssetsManager.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

const char* const kPhase1[] = {"image1.png", "jewelimage1.png", "image2.png"};

std::string mediaPath(const char* file) { return std::string(LISSELLE_MEDIA_DIR) + "/" + file; }

void BM_BareDecode(benchmark::State& state) {
    for (auto _ : state) {
        for (const char* file : kPhase1) {
            SDL_Surface* s = IMG_Load(mediaPath(file).c_str());
            if (!s) {
                state.SkipWithError("sheet missing");
                return;
            }
            benchmark::DoNotOptimize(s->pixels);
            SDL_FreeSurface(s);
        }
    }
}
BENCHMARK(BM_BareDecode)->Unit(benchmark::kMillisecond);

void BM_Phase1(benchmark::State& state) {
    for (auto _ : state) {
        AssetsManager::reset();
        AssetsManager::setMediaDir(LISSELLE_MEDIA_DIR);
        AssetsManager::initialiseAtlas();  // no running App: the chain runs at once
        if (!AssetsManager::initialised()) {
            state.SkipWithError("phase 1 did not load");
            return;
        }
        // The first cuts: the phase-2 background and the loading clip.
        benchmark::DoNotOptimize(AssetsManager::getTexture("menu_bg"));
        benchmark::DoNotOptimize(AssetsManager::getTextures("loader", 4, 4));
    }
    AssetsManager::reset();
}
BENCHMARK(BM_Phase1)->Unit(benchmark::kMillisecond);

// The look at every sheet that start-up takes before the splash: read, structure walked, nothing decoded.
void BM_SheetCheck(benchmark::State& state) {
    for (auto _ : state) {
        if (!AssetsManager::damagedSheet(LISSELLE_MEDIA_DIR).empty()) {
            state.SkipWithError("a sheet is damaged");
            return;
        }
    }
}
BENCHMARK(BM_SheetCheck)->Unit(benchmark::kMillisecond);

// Keeps the mean real time per iteration of each benchmark.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs)
            if (r.iterations > 0 && r.run_type == Run::RT_Iteration)
                perIteration[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    std::map<std::string, double> perIteration;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double decode = reporter.perIteration["BM_BareDecode"];
    const double phase1 = reporter.perIteration["BM_Phase1"];
    const double check = reporter.perIteration["BM_SheetCheck"];
    if (decode > 0 && check > 0)
        std::printf("sheet check before the splash: %.2f ms, %.3f of the bare decode\n", check, check / decode);
    if (decode > 0 && phase1 > 0)
        std::printf("ratio phase1/decode %.3f\n", phase1 / decode);
    else
        std::printf("ratio phase1/decode unavailable (media missing?)\n");
    benchmark::Shutdown();
    return 0;
}
