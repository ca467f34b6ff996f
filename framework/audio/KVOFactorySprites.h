#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/Texture.h"

#include <span>
#include <string>
#include <vector>

/// The sprite factory: a table of sprites set in content, looked up by position. The first one created registers
/// itself and survives scene loads unless it is destroyable; a later one removes its own object.
class KVOFactorySprites : public KVOBehaviour {
    MULVER_COMPONENT(KVOFactorySprites, KVOBehaviour)
public:
    static void describe(platform::Describe<KVOFactorySprites>& d);

    std::vector<platform::SpriteName> spriteTable;
    /// When true the factory goes with its scene.
    bool isDestroyable = false;

    /// The sprite at that position, or an empty sprite with a warning.
    platform::Sprite getSprite(int spritePos) const;

    void onCreated() override;
    void onDestroyed() override;

protected:
    /// The subclass's creation hook, run once the factory is registered.
    virtual void onAwake() {}
    /// The bounds-tested lookup of any table of a subclass: an empty sprite or texture with a warning outside it.
    static platform::Sprite checkAndReturn(std::span<const platform::SpriteName> table, int pos);
    static platform::Texture checkAndReturn(std::span<const platform::Texture> table, int pos);

    std::string singletonName = "KVOFactorySprites";
    static platform::Ref<KVOFactorySprites> instance;
};
