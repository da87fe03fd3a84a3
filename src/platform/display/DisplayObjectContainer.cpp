/*
 * Owns its children through shared pointers, while each child points back with a raw parent
 * pointer that is kept in step with the list. Adding and removing send events whose listeners may
 * change the tree, so both look at the current state again after each dispatch that matters to
 * them. Drawing runs through the list forwards and hit testing backwards, so the topmost child is
 * hit first. Bounds, drawing, hit tests and disposal recurse through the children.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>
#include <limits>

#include "platform/app/Trace.h"
#include "platform/display/EventType.h"
#include "platform/display/Lifetimes.h"
#include "platform/display/Renderer.h"

namespace plat {
namespace {

// Collects `object` and everything below it, so a broadcast survives changes to the tree.
void collectSubtree(const DisplayObjectPtr& object, std::vector<DisplayObjectPtr>& out) {
    // A parent comes before its children, so it also hears the broadcast first.
    out.push_back(object);
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(object.get()))
        for (const auto& child : c->children()) collectSubtree(child, out);
}

void broadcastTo(const DisplayObjectPtr& object, const char* type) {
    std::vector<DisplayObjectPtr> all;
    collectSubtree(object, all);
    // The list holds strong references; an object disposed by an earlier listener is still in it
    // and is skipped.
    for (const auto& o : all)
        if (!o->disposed()) o->dispatchEventWith(type);
}

}  // namespace

// Children held elsewhere outlive the container, so their raw parent pointer is cleared to keep it
// from dangling.
DisplayObjectContainer::~DisplayObjectContainer() {
    for (auto& child : children_)
        if (child->parent_ == this) child->parent_ = nullptr;
}

// By value on purpose: the caller's pointer may lie in a child list that this call changes.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int index) {
    if (!child || child.get() == this) return;
    // A container placed below itself would make a parent cycle, and walks such as root() would
    // not end.
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(child.get()); c && c->contains(this)) {
        trace("addChild: an object cannot be added inside itself");
        return;
    }
    Lifetimes::Scope scope;
    index = std::clamp(index, 0, numChildren());
    if (child->parent_ == this) {
        // The child already counts in numChildren(), so the last valid place is one less: with
        // three children, adding one of them at 3 moves it to 2. Such a move sends no events.
        setChildIndex(child.get(), std::min(index, numChildren() - 1));
        return;
    }
    if (child->parent_) child->parent_->removeChild(child.get());
    // Listeners run by the removal may have changed this list, so the index is clamped again
    // before it is used for the insertion.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    child->dispatchEventWith(EventType::Added, true);
    // An "added" listener may have moved the child elsewhere, so its parent is checked before the
    // subtree is told about the stage.
    if (stage() && child->parent_ == this) broadcastTo(child, EventType::AddedToStage);
}

DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObject* child, bool dispose) {
    const int index = childIndex(child);
    if (index < 0) return nullptr;
    return removeChildAt(index, dispose);
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) return nullptr;
    Lifetimes::Scope scope;
    DisplayObjectPtr child = children_[index];
    Lifetimes::releaseLater(child);
    // The events go out before the child is detached, so "removed" can bubble up to the ancestors
    // and listeners still find the parent and stage.
    child->dispatchEventWith(EventType::Removed, true);
    if (stage()) broadcastTo(child, EventType::RemovedFromStage);
    // Handlers may have moved things: find the child again.
    const int now = childIndex(child.get());
    // If a listener has already taken the child out, its parent pointer is left alone, since it
    // may name a new parent.
    if (now >= 0) {
        children_.erase(children_.begin() + now);
        child->parent_ = nullptr;
    }
    if (dispose) child->dispose();
    return child;
}

// Takes the last child each time, so the remaining ones need not shift, and reads the count afresh
// because listeners may change it.
void DisplayObjectContainer::removeChildren(bool dispose) {
    Lifetimes::Scope scope;
    while (!children_.empty()) removeChildAt(numChildren() - 1, dispose);
}

DisplayObjectPtr DisplayObjectContainer::childAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index];
}

int DisplayObjectContainer::childIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    const int from = childIndex(child);
    if (from < 0) return;
    DisplayObjectPtr keep = children_[from];
    children_.erase(children_.begin() + from);
    // The index refers to the list without the child: moving A to 2 in A, B, C leaves B, C, and A
    // goes to the end.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, std::move(keep));
}

DisplayObjectPtr DisplayObjectContainer::childByName(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o; o = o->parent())
        if (o == this) return true;
    return false;
}

void DisplayObjectContainer::sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& less) {
    std::stable_sort(children_.begin(), children_.end(),
                     [&](const DisplayObjectPtr& a, const DisplayObjectPtr& b) { return less(*a, *b); });
}

Rect DisplayObjectContainer::bounds(const DisplayObject* targetSpace) const {
    // Without children the result is the container's origin with zero size; the loop below would
    // leave its extreme start values in place.
    if (children_.empty()) {
        const Point p = transformationMatrixTo(targetSpace).transform({0, 0});
        return {p.x, p.y, 0, 0};
    }
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    for (const auto& c : children_) {
        const Rect r = c->bounds(targetSpace);
        minX = std::min(minX, r.x);
        minY = std::min(minY, r.y);
        maxX = std::max(maxX, r.right());
        maxY = std::max(maxY, r.bottom());
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

DisplayObject* DisplayObjectContainer::hitTest(Point local) {
    if (!visible() || !touchable() || disposed()) return nullptr;
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject& child = *children_[i];
        if (!child.visible() || !child.touchable()) continue;
        const Matrix& m = child.transformationMatrix();
        if (!m.invertible()) continue;  // scaled to nothing: no area to hit
        // Takes the point from this container's space into the child's, the space hitTest expects.
        const Point p = m.inverted().transform(local);
        if (DisplayObject* hit = child.hitTest(p)) return hit;
    }
    return nullptr;
}

void DisplayObjectContainer::render(Renderer& renderer, const Matrix& world, float parentAlpha) {
    // The child gets the product of the alphas above it and applies its own: 0.5 inside 0.5 passes
    // on 0.25.
    const float alpha = parentAlpha * this->alpha();
    for (const auto& child : children_) {
        if (!child->drawn()) continue;
        child->render(renderer, Matrix::concat(child->transformationMatrix(), world), alpha);
    }
}

void DisplayObjectContainer::dispose() {
    // Children are disposed before the container but stay in its list.
    for (const auto& c : children_) c->dispose();
    DisplayObject::dispose();
}

}  // namespace plat
