// One frame of a busy display tree against the same quads drawn by a bare SDL loop.
#include "platform/app/Harness.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Renderer.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kStageWidth = 800, kStageHeight = 480;
constexpr int kObjects = 300, kTextures = 8, kClips = 4, kTweens = 12, kLayers = 3;

// A picture with a soft border and a see-through corner, so blending is part of the cost.
plat::BitmapPtr makePicture(int index) {
    const int size = 40 + index * 4;
    auto bitmap = plat::Bitmap::create(size, size);
    const uint32_t hue = 0x302010u * static_cast<uint32_t>(index + 1);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            uint32_t alpha = (x < size / 4 && y < size / 4) ? 0x00 : (x == 0 || y == 0) ? 0x80 : 0xff;
            bitmap->setPixel(x, y, (alpha << 24) | ((hue + static_cast<uint32_t>(x * 3 + y)) & 0xffffff));
        }
    }
    return bitmap;
}

// The scene both loops draw: one harness, eight pictures, 300 placements.
struct Scene {
    plat::Harness harness{kStageWidth, kStageHeight};
    std::vector<plat::BitmapPtr> bitmaps;
    std::vector<plat::TexturePtr> textures;
    struct Placement {
        int texture;
        SDL_Rect rect;
    };
    std::vector<Placement> placements;

    Scene() {
        for (int i = 0; i < kTextures; ++i) {
            bitmaps.push_back(makePicture(i));
            textures.push_back(plat::Texture::fromBitmap(bitmaps.back()));
        }
        std::mt19937 random(7);
        std::uniform_int_distribution<int> xs(0, kStageWidth - 72), ys(0, kStageHeight - 72);
        std::vector<std::shared_ptr<plat::Sprite>> layers;
        for (int i = 0; i < kLayers; ++i) layers.push_back(harness.stage().addChild(std::make_shared<plat::Sprite>()));
        for (int i = 0; i < kObjects; ++i) {
            const int texture = i % kTextures;
            const int x = xs(random), y = ys(random);
            std::shared_ptr<plat::Image> image;
            if (i < kClips) {
                auto clip = std::make_shared<plat::MovieClip>(
                    std::vector<plat::TexturePtr>{textures[texture], textures[(texture + 1) % kTextures]}, 12.0f);
                harness.juggler().add(clip);
                image = clip;
            } else {
                image = std::make_shared<plat::Image>(textures[texture]);
            }
            image->setX(static_cast<float>(x));
            image->setY(static_cast<float>(y));
            layers[i % kLayers]->addChild(image);
            if (i >= kClips && i < kClips + kTweens) bounce(image, 40.0f);
            placements.push_back({texture, SDL_Rect{x, y, textures[texture]->width(), textures[texture]->height()}});
        }
        harness.stepFrames(2);  // GPU copies made, caches warm
    }

    // A tween back and forth for ever.
    void bounce(const std::shared_ptr<plat::Image>& image, float distance) {
        std::weak_ptr<plat::Image> weak = image;
        harness.juggler()
            .tween(image, 1.0)
            ->moveTo(image->x() + distance, image->y())
            .onComplete([this, weak, distance] {
                if (auto alive = weak.lock()) bounce(alive, -distance);
            });
    }
};

Scene& scene() {
    static Scene instance;
    return instance;
}

void BM_TreeFrame(benchmark::State& state) {
    auto& s = scene();
    const auto drawsBefore = s.harness.app().painter().drawCount();
    for (auto _ : state) s.harness.stepFrames(1);  // per-frame events, animation clock, draw, present
    // Draw calls per frame: the tree must draw every one of its objects, as the bare loop does.
    state.counters["draws"] = static_cast<double>(s.harness.app().painter().drawCount() - drawsBefore) /
                              static_cast<double>(state.iterations());
}
BENCHMARK(BM_TreeFrame)->Unit(benchmark::kMicrosecond);

// The same pictures as plain SDL textures, drawn at the same places by hand.
struct BareLoop {
    SDL_Renderer* renderer;
    std::vector<SDL_Texture*> textures;

    explicit BareLoop(Scene& s) : renderer(s.harness.app().renderer()) {
        for (const auto& bitmap : s.bitmaps) {
            SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, bitmap->surface());
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            textures.push_back(texture);
        }
    }
    ~BareLoop() {
        for (SDL_Texture* texture : textures) SDL_DestroyTexture(texture);
    }
    void frame(const Scene& s) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const auto& placement : s.placements) {
            SDL_RenderCopy(renderer, textures[placement.texture], nullptr, &placement.rect);
        }
        SDL_RenderPresent(renderer);
    }
};

void BM_BareFrame(benchmark::State& state) {
    auto& s = scene();
    BareLoop bare(s);
    for (auto _ : state) bare.frame(s);
    state.counters["draws"] = static_cast<double>(s.placements.size());
}
BENCHMARK(BM_BareFrame)->Unit(benchmark::kMicrosecond);

// The closing figure: both loops timed in turns, so a busy machine slows both alike; the
// fastest round of each counts.
double interleavedRatio(int rounds, int framesPerRound) {
    auto& s = scene();
    BareLoop bare(s);
    using Clock = std::chrono::steady_clock;
    auto perFrame = [framesPerRound](auto&& frame) {
        const auto start = Clock::now();
        for (int i = 0; i < framesPerRound; ++i) frame();
        return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / framesPerRound;
    };
    double bestTree = 1e300, bestBare = 1e300;
    for (int round = 0; round < rounds; ++round) {
        bestTree = std::min(bestTree, perFrame([&] { s.harness.stepFrames(1); }));
        bestBare = std::min(bestBare, perFrame([&] { bare.frame(s); }));
    }
    std::printf("fastest frame: tree %.1f us, bare %.1f us\n", bestTree, bestBare);
    return bestTree / bestBare;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    scene();  // made before timing starts
    benchmark::RunSpecifiedBenchmarks();
    std::printf("ratio tree/bare %.3f\n", interleavedRatio(100, 10));
    benchmark::Shutdown();
    return 0;
}
