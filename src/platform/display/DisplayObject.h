// The base of everything in the display tree: transform, alpha, visibility, bounds, hit test.
#pragma once
#include <memory>
#include <string>

#include "platform/display/EventDispatcher.h"
#include "platform/display/EventType.h"
#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/display/Rect.h"

namespace plat {

class DisplayObject;
class DisplayObjectContainer;
class Renderer;
class Stage;
using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    ~DisplayObject() override;

    float x() const { return x_; }
    void setX(float v);
    float y() const { return y_; }
    void setY(float v);
    void setPosition(float x, float y);
    float pivotX() const { return pivotX_; }
    void setPivotX(float v);
    float pivotY() const { return pivotY_; }
    void setPivotY(float v);
    float scaleX() const { return scaleX_; }
    void setScaleX(float v);
    float scaleY() const { return scaleY_; }
    void setScaleY(float v);
    void setScale(float s);
    // Radians, clockwise on screen.
    float rotation() const { return rotation_; }
    void setRotation(float radians);
    float alpha() const { return alpha_; }
    void setAlpha(float a);  // clamped to 0..1
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    bool touchable() const { return touchable_; }
    void setTouchable(bool t) { touchable_ = t; }
    // The mouse pointer shows the hand while it is over this object or one of its children.
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool hand) { useHandCursor_ = hand; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    // Size of the bounds in the parent's space; setting it changes the scale.
    float width() const;
    float height() const;
    void setWidth(float w);
    void setHeight(float h);

    // Bounds in `targetSpace` (nullptr = the root's space, this = own space).
    virtual Rect bounds(const DisplayObject* targetSpace) const = 0;
    // The object hit at `local` (own space), nullptr when missed, invisible or untouchable.
    virtual DisplayObject* hitTest(Point local);

    const Matrix& transformationMatrix() const;
    // Maps own space into `targetSpace` (nullptr = the root's space).
    Matrix transformationMatrixTo(const DisplayObject* targetSpace) const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    DisplayObjectContainer* parent() const { return parent_; }
    DisplayObject* root() const;
    Stage* stage() const;
    virtual Stage* asStage() { return nullptr; }
    void removeFromParent(bool dispose = false);
    // Releases listeners and resources; a disposed object draws nothing and gets no events.
    virtual void dispose();
    bool disposed() const { return disposed_; }

    // Draws the object with `world` (own space to render space) and the alpha of its parents.
    virtual void render(Renderer& renderer, const Matrix& world, float parentAlpha);
    // Visible, not fully transparent and not disposed: worth drawing.
    bool drawn() const { return visible_ && alpha_ > 0 && !disposed_; }

protected:
    EventDispatcher* bubbleParent() const override;
    std::shared_ptr<void> keepAlive() override { return weak_from_this().lock(); }
    // Bounds of a rectangle of own space seen in `targetSpace`.
    Rect boundsOfLocalRect(const Rect& local, const DisplayObject* targetSpace) const;
    // Hit test for leaves whose own space holds `local` as their area.
    DisplayObject* hitTestLocalRect(const Rect& local, Point p);

private:
    friend class DisplayObjectContainer;
    void changed() { matrixDirty_ = true; }
    void rescaleTo(float wanted, float& scale, float (DisplayObject::*measure)() const);

    float x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool touchable_ = true;
    bool useHandCursor_ = false;
    bool disposed_ = false;
    mutable bool matrixDirty_ = false;
    mutable Matrix matrix_;
    std::string name_;
    DisplayObjectContainer* parent_ = nullptr;
};

}  // namespace plat
