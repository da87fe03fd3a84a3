// The process's resident memory on the top menu once all eight sheets are in, over the sheets'
// own pixels (width x height x 4, summed). Prints "ratio memory/sheets <value>".
#include <cstdio>

#include <benchmark/benchmark.h>

#include "TopMenuStart.h"

int main() {
    benchkit::TopMenu menu;
    if (!menu.ready) return 1;
    const double resident = benchkit::residentBytes();
    const double sheets = benchkit::sheetPixelBytes();
    benchmark::DoNotOptimize(resident);
    std::printf("top menu with every sheet in: %.1f MB resident, sheets %.1f MB as pixels\n", resident / 1048576.0,
                sheets / 1048576.0);
    std::printf("ratio memory/sheets %.3f\n", resident / sheets);
    return 0;
}
