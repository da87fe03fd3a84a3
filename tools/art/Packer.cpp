/*
 * Keeps a list of free rectangles, which may overlap one another, and fills them greedily. Items
 * are handled from the longest side down; each goes into the tightest free rectangle, its space is
 * cut out of the free rectangles it touches, and pieces lying inside others are dropped. Positions
 * are written into the caller's items, whose order stays as it was.
 */
#include "Packer.h"
#include <algorithm>
#include <climits>
#include <numeric>

namespace art {

Packer::Packer(int maxW, int maxH, int gap) : maxW_(maxW), maxH_(maxH), gap_(gap) {}

bool Packer::pack(std::vector<Item>& items) {
    // Every item takes its size plus the gap; the bin grows by the gap so items may touch the far edge.
    free_.assign(1, Rect{0, 0, maxW_ + gap_, maxH_ + gap_});
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const int sa = std::max(items[a].w, items[a].h), sb = std::max(items[b].w, items[b].h);
        if (sa != sb) return sa > sb;
        return items[a].w * items[a].h > items[b].w * items[b].h;
    });
    // Stops at the first misfit, when the items placed before it already hold new positions.
    for (size_t i : order)
        if (!place(items[i])) return false;
    return true;
}

bool Packer::place(Item& item) {
    const int w = item.w + gap_, h = item.h + gap_;
    int bestShort = INT_MAX, bestLong = INT_MAX;
    const Rect* best = nullptr;
    for (const Rect& f : free_) {
        if (f.w < w || f.h < h) continue;
        const int dw = f.w - w, dh = f.h - h;
        const int shortSide = std::min(dw, dh), longSide = std::max(dw, dh);
        // A 102 x 52 footprint leaves 8 and 148 in a 110 x 200 space, but 198 and 2 in a 300 x 54
        // one. The smaller short leftover, 2, wins; the long one only breaks ties.
        if (shortSide < bestShort || (shortSide == bestShort && longSide < bestLong)) {
            bestShort = shortSide;
            bestLong = longSide;
            best = &f;
        }
    }
    if (!best) return false;
    // best points into free_, which split() replaces, so the position is copied out first.
    item.x = best->x;
    item.y = best->y;
    split(Rect{item.x, item.y, w, h});
    prune();
    return true;
}

void Packer::split(const Rect& u) {
    std::vector<Rect> next;
    next.reserve(free_.size() * 2);
    for (const Rect& f : free_) {
        const bool overlaps = u.x < f.x + f.w && u.x + u.w > f.x && u.y < f.y + f.h && u.y + u.h > f.y;
        if (!overlaps) {
            next.push_back(f);
            continue;
        }
        // Up to four full-length strips remain. Cutting 30 x 20 from the top left corner of 100 x
        // 100 leaves 70 x 100 on the right and 100 x 80 below, which overlap.
        if (u.x > f.x) next.push_back(Rect{f.x, f.y, u.x - f.x, f.h});
        if (u.x + u.w < f.x + f.w) next.push_back(Rect{u.x + u.w, f.y, f.x + f.w - (u.x + u.w), f.h});
        if (u.y > f.y) next.push_back(Rect{f.x, f.y, f.w, u.y - f.y});
        if (u.y + u.h < f.y + f.h) next.push_back(Rect{f.x, u.y + u.h, f.w, f.y + f.h - (u.y + u.h)});
    }
    free_.swap(next);
}

void Packer::prune() {
    auto contains = [](const Rect& a, const Rect& b) {
        return b.x >= a.x && b.y >= a.y && b.x + b.w <= a.x + a.w && b.y + b.h <= a.y + a.h;
    };
    std::vector<bool> dead(free_.size(), false);
    for (size_t i = 0; i < free_.size(); ++i) {
        if (dead[i]) continue;
        for (size_t j = 0; j < free_.size(); ++j) {
            // Equal rectangles contain each other; ignoring dead ones makes sure that one of them
            // survives.
            if (i == j || dead[j]) continue;
            if (contains(free_[j], free_[i])) {
                dead[i] = true;
                break;
            }
        }
    }
    std::vector<Rect> kept;
    for (size_t i = 0; i < free_.size(); ++i)
        if (!dead[i]) kept.push_back(free_[i]);
    free_.swap(kept);
}

}  // namespace art
