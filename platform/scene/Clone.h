#pragma once

#include <string>

namespace platform {

class Scene;
class SceneObject;

/// Copies a live subtree under `parent` (null: a root of the active scene): objects with their names, tags,
/// layers, own active flags and local transforms, and components through their class declarations, the
/// bases' fields first. References into the subtree point at the copies; those outside it are kept. The
/// copy's root is named with "(Clone)" added. No hook runs before the whole copy exists; then the create
/// hooks run for what is active, in tree order. Throws ContentError, leaving nothing behind, when a
/// component's class cannot be created from its declaration.
SceneObject& clone(SceneObject& original, SceneObject* parent = nullptr);

namespace detail {
/// The copy of `clone`, with its root named `rootName` and left inactive: the caller sets its active flag
/// once the surrounding tree is done. Under `parent`, or else a root of `scene` (null: where `SceneObject::create`
/// puts new roots).
SceneObject& copyTree(const SceneObject& original, SceneObject* parent, Scene* scene, std::string rootName);
} // namespace detail

} // namespace platform
