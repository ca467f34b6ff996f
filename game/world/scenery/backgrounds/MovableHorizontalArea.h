#pragma once

#include "framework/behaviours/KVOBehaviour.h"

#include <vector>

/// A row of clones drifting left while the game runs; a clone that passes `whenToDissapear` wraps to the end
/// of the row.
class MovableHorizontalArea : public KVOBehaviour {
    MULVER_COMPONENT(MovableHorizontalArea, KVOBehaviour)
public:
    static void describe(platform::Describe<MovableHorizontalArea>& d);

    float whenToDissapear = -2;
    float posY = 0;
    float width = 1;
    platform::Ref<platform::SceneObject> movableObjectToClone;
    int countOfClones = 3;
    bool randHeight = false;
    float velocity = 1;
    platform::Vec2 scaleChild{0.25f, 0.25f};

    /// A small height jitter: a real in [-0.2, 0.2] times 0.1.
    static float groundRandomY();
    /// A random integer in -5..4 times 0.1.
    static float randomNewPosition();
    std::size_t cloneCount() const { return cloneArray.size(); }
    platform::SceneObject* clone(std::size_t index) const { return cloneArray.at(index).get(); }

    void onStarted() override;
    void onFrame() override;

private:
    float rowY() const { return posY + (randHeight ? groundRandomY() : 0.f); }

    std::vector<platform::Ref<platform::SceneObject>> cloneArray;
};
