// A display object holding an ordered list of children, drawn first to last.
#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace plat {

class DisplayObjectContainer : public DisplayObject {
public:
    ~DisplayObjectContainer() override;

    // Adds on top (moving it if it has a parent already); fires "added", and "addedToStage" on
    // the child's subtree when this container is on the stage.
    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        addChildAt(child, numChildren());
        return child;
    }
    // `index` is clamped to 0..numChildren().
    void addChildAt(DisplayObjectPtr child, int index);
    // Removed objects live on while a dispatch runs; nullptr when `child` is not a child.
    DisplayObjectPtr removeChild(const DisplayObject* child, bool dispose = false);
    DisplayObjectPtr removeChild(const DisplayObjectPtr& child, bool dispose = false) {
        return removeChild(child.get(), dispose);
    }
    DisplayObjectPtr removeChildAt(int index, bool dispose = false);
    void removeChildren(bool dispose = false);

    // nullptr when out of range.
    DisplayObjectPtr childAt(int index) const;
    // -1 when not a child.
    int childIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObject* child, int index);
    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObjectPtr childByName(std::string_view name) const;
    // True for this container itself and for any object below it.
    bool contains(const DisplayObject* object) const;
    const std::vector<DisplayObjectPtr>& children() const { return children_; }
    // Stable: children that compare equal keep their order.
    void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& less);

    // A static layer: marked only, drawn as before (a cached draw would look the same).
    void flatten() { flattened_ = true; }
    void unflatten() { flattened_ = false; }
    bool isFlattened() const { return flattened_; }

    Rect bounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(Point local) override;
    void render(Renderer& renderer, const Matrix& world, float parentAlpha) override;
    void dispose() override;

private:
    std::vector<DisplayObjectPtr> children_;
    bool flattened_ = false;
};

}  // namespace plat
