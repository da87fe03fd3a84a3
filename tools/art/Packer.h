// MaxRects packer: places rectangles into a bounded sheet with a fixed gap between them.
#pragma once
#include <vector>

namespace art {

class Packer {
public:
    struct Item {
        int w = 0, h = 0;  // size to place
        int x = 0, y = 0;  // placed position (output)
    };
    Packer(int maxW, int maxH, int gap);
    // Places every item (larger ones first, stable order otherwise). False if they do not fit.
    bool pack(std::vector<Item>& items);

private:
    struct Rect {
        int x, y, w, h;
    };
    bool place(Item& item);
    void split(const Rect& used);
    void prune();
    int maxW_, maxH_, gap_;
    std::vector<Rect> free_;
};

}  // namespace art
