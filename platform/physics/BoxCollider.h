#pragma once

#include "platform/physics/Collider.h"

namespace platform {

/// A rectangle of `size` centred on the offset.
class BoxCollider : public Collider {
    MULVER_COMPONENT(BoxCollider, Collider)
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    void shapes(std::vector<ColliderShape>& out) const override;
    static void describe(Describe<BoxCollider>& d);

private:
    Vec2 size_{1, 1};
};

} // namespace platform
