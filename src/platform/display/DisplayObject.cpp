/*
 * Turns position, pivot, scale and rotation into a matrix and uses it to convert points and
 * rectangles between objects. The geometry setters only mark the matrix stale;
 * transformationMatrix rebuilds it on the next read. Conversions chain these matrices up the raw
 * parent pointers, which DisplayObjectContainer sets and clears. Size is not stored: it is
 * measured from the bounds, and setting it changes a scale.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

namespace plat {

DisplayObject::~DisplayObject() = default;

void DisplayObject::setX(float v) {
    x_ = v;
    changed();
}
void DisplayObject::setY(float v) {
    y_ = v;
    changed();
}
void DisplayObject::setPosition(float x, float y) {
    x_ = x;
    y_ = y;
    changed();
}
void DisplayObject::setPivotX(float v) {
    pivotX_ = v;
    changed();
}
void DisplayObject::setPivotY(float v) {
    pivotY_ = v;
    changed();
}
void DisplayObject::setScaleX(float v) {
    scaleX_ = v;
    changed();
}
void DisplayObject::setScaleY(float v) {
    scaleY_ = v;
    changed();
}
void DisplayObject::setScale(float s) {
    scaleX_ = scaleY_ = s;
    changed();
}
void DisplayObject::setRotation(float r) {
    rotation_ = r;
    changed();
}

// NaN needs its own test because std::clamp would return it unchanged; it becomes 0, fully
// transparent.
void DisplayObject::setAlpha(float a) { alpha_ = std::isnan(a) ? 0.0f : std::clamp(a, 0.0f, 1.0f); }

float DisplayObject::width() const { return bounds(parent_).width; }
float DisplayObject::height() const { return bounds(parent_).height; }

void DisplayObject::setWidth(float w) { rescaleTo(w, scaleX_, &DisplayObject::width); }
void DisplayObject::setHeight(float h) { rescaleTo(h, scaleY_, &DisplayObject::height); }

void DisplayObject::rescaleTo(float wanted, float& scale, float (DisplayObject::*measure)() const) {
    // Measure unscaled, then scale to the wanted size (an empty object keeps its scale).
    const float keep = scale;
    scale = 1;
    // The scale was written through a reference, past the setters, so the matrix must be marked
    // stale or the measurement would use the old scale.
    changed();
    const float natural = (this->*measure)();
    // An object measuring 50 at scale 1 and wanted at 100 gets scale 2.
    scale = natural != 0 ? wanted / natural : keep;
    changed();
}

const Matrix& DisplayObject::transformationMatrix() const {
    if (!matrixDirty_) return matrix_;
    matrixDirty_ = false;
    if (rotation_ == 0) {
        // The pivot is the own-space point that lands on x, y: with x 100, pivotX 10 and scaleX 2
        // the offset is 80, and 10 * 2 + 80 gives 100 again.
        matrix_ = {scaleX_, 0, 0, scaleY_, x_ - pivotX_ * scaleX_, y_ - pivotY_ * scaleY_};
    } else {
        const float cs = std::cos(rotation_), sn = std::sin(rotation_);
        const float a = scaleX_ * cs, b = scaleX_ * sn, c = -scaleY_ * sn, d = scaleY_ * cs;
        matrix_ = {a, b, c, d, x_ - pivotX_ * a - pivotY_ * c, y_ - pivotX_ * b - pivotY_ * d};
    }
    return matrix_;
}

Matrix DisplayObject::transformationMatrixTo(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return {};
    if (targetSpace == parent_ && parent_) return transformationMatrix();
    Matrix toRoot;
    for (const DisplayObject* o = this; o; o = o->parent_) {
        if (o == targetSpace) return toRoot;
        toRoot = Matrix::concat(toRoot, o->transformationMatrix());
    }
    // For a null target the walk ran past the top, so the root's own matrix is included.
    if (!targetSpace) return toRoot;
    Matrix targetToRoot;
    for (const DisplayObject* o = targetSpace; o; o = o->parent_)
        targetToRoot = Matrix::concat(targetToRoot, o->transformationMatrix());
    // The target is not an ancestor here, so the path goes up to the root and back down through
    // the inverse of the target's own path.
    return Matrix::concat(toRoot, targetToRoot.inverted());
}

Point DisplayObject::localToGlobal(Point local) const { return transformationMatrixTo(nullptr).transform(local); }

Point DisplayObject::globalToLocal(Point global) const {
    return transformationMatrixTo(nullptr).inverted().transform(global);
}

DisplayObject* DisplayObject::root() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return const_cast<DisplayObject*>(o);
}

Stage* DisplayObject::stage() const { return root()->asStage(); }

void DisplayObject::removeFromParent(bool dispose) {
    if (parent_)
        parent_->removeChild(this, dispose);
    else if (dispose)
        this->dispose();
}

// Leaves the object in its parent's list; detaching is done by removeFromParent or the container.
void DisplayObject::dispose() {
    disposed_ = true;
    removeEventListeners();
}

DisplayObject* DisplayObject::hitTest(Point) { return nullptr; }

void DisplayObject::render(Renderer&, const Matrix&, float) {}

EventDispatcher* DisplayObject::bubbleParent() const { return parent_; }

Rect DisplayObject::boundsOfLocalRect(const Rect& local, const DisplayObject* targetSpace) const {
    if (targetSpace == this) return local;
    return transformationMatrixTo(targetSpace).transformRect(local);
}

DisplayObject* DisplayObject::hitTestLocalRect(const Rect& local, Point p) {
    if (!visible_ || !touchable_ || disposed_) return nullptr;
    return local.contains(p) ? this : nullptr;
}

}  // namespace plat
