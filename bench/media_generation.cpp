// Time to draw the whole media set (eight sheets, descriptors, splash, advert pictures) and to make the sounds.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The generators sit next to the programs, one level above the media folder.
std::string tool(const char* name) { return (fs::path(LISSELLE_MEDIA_DIR).parent_path() / name).string(); }
std::string manifest() { return (fs::path(__FILE__).parent_path().parent_path() / "tools/art/regions.txt").string(); }

void runOrSkip(benchmark::State& state, const std::string& command) {
    if (std::system((command + " >/dev/null 2>&1").c_str()) != 0) state.SkipWithError(("failed: " + command).c_str());
}

void BM_DrawAtlasSheets(benchmark::State& state) {
    const fs::path out = fs::temp_directory_path() / "lisselle-bench-art";
    for (auto _ : state)
        runOrSkip(state, tool("lisselle_artgen") + " --manifest " + manifest() + " --out " + out.string());
    fs::remove_all(out);
}
BENCHMARK(BM_DrawAtlasSheets)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MakeSoundsAndMusic(benchmark::State& state) {
    const fs::path out = fs::temp_directory_path() / "lisselle-bench-sound";
    for (auto _ : state) runOrSkip(state, tool("lisselle_soundgen") + " --out " + out.string());
    fs::remove_all(out);
}
BENCHMARK(BM_MakeSoundsAndMusic)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
