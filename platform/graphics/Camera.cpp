/*
 * Keeps a list of enabled cameras and converts between world units and output pixels. Enabling a
 * camera adds it to the list with a fresh serial, and the drawing order is computed from that list
 * on request. The conversions build on one another: the viewport and the shared output size give
 * the pixel rectangle, its height gives the scale, and both give the visible world area and the
 * point mappings. Nothing is cached, so a new output size takes effect on the next call.
 */
#include "platform/graphics/Camera.h"

#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace platform {

MULVER_REGISTER_COMPONENT(Camera)

namespace {
Vec2 sharedOutputSize = {1280, 720};
std::vector<Camera*> liveCameras;
std::uint64_t nextSerial = 1;
} // namespace

void Camera::describe(Describe<Camera>& d) {
    d.field("projection", &Camera::projection)
        .field("orthographicSize", &Camera::orthographicSize)
        .field("depth", &Camera::depth)
        .field("cullingMask", &Camera::cullingMask)
        .field("clear", &Camera::clear)
        .field("background", &Camera::background)
        .field("viewport", &Camera::viewport);
}

Vec2 Camera::outputSize() { return sharedOutputSize; }
void Camera::setOutputSize(Vec2 pixels) { sharedOutputSize = pixels; }

void Camera::onEnable() {
    // A camera enabled again gets a new serial, so it moves behind the others of its depth.
    serial_ = nextSerial++;
    liveCameras.push_back(this);
}

void Camera::onDisable() { std::erase(liveCameras, this); }

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    for (Camera* camera : liveCameras)
        if (camera->isAlive() && camera->isActiveAndEnabled()) cameras.push_back(camera);
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        return a->depth != b->depth ? a->depth < b->depth : a->serial_ < b->serial_;
    });
    return cameras;
}

Camera* Camera::main() {
    auto cameras = allCameras();
    for (Camera* camera : cameras)
        if (camera->object().tag() == "MainCamera") return camera;
    return cameras.empty() ? nullptr : cameras.front();
}

Rect Camera::pixelRect() const {
    const Vec2 out = sharedOutputSize;
    // Edges are rounded, not sizes, so viewports sharing an edge meet exactly: halves of a 1281
    // pixel output become 641 and 640 wide.
    const float x0 = std::round(viewport.x * out.x), x1 = std::round(viewport.xMax() * out.x);
    // The viewport's y grows up and pixels grow down, so the top comes from yMax: the bottom
    // quarter of 720 runs from 540 to 720.
    const float y0 = std::round((1 - viewport.yMax()) * out.y), y1 = std::round((1 - viewport.y) * out.y);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

float Camera::pixelsPerUnit() const {
    if (projection == CameraProjection::Pixels) return 1;
    // With 720 pixels and a size of 5 this is 720 / 10 = 72. A size of zero or less falls back to
    // 1 instead of dividing by it.
    return orthographicSize > 0 ? pixelRect().height / (2 * orthographicSize) : 1;
}

Vec2 Camera::viewPosition() const { return object().position(); }

Vec2 Camera::halfExtent() const {
    const Rect pixels = pixelRect();
    const float scale = pixelsPerUnit();
    return {pixels.width / (2 * scale), pixels.height / (2 * scale)};
}

Rect Camera::worldRect() const {
    const Vec2 at = viewPosition(), half = halfExtent();
    if (projection == CameraProjection::Pixels) return {at.x, at.y, half.x * 2, half.y * 2};
    return {at.x - half.x, at.y - half.y, half.x * 2, half.y * 2};
}

Vec2 Camera::worldToScreen(Vec2 world) const {
    const Rect pixels = pixelRect();
    const Vec2 rel = world - viewPosition();
    if (projection == CameraProjection::Pixels) return Vec2{pixels.x, pixels.y} + rel;
    const float scale = pixelsPerUnit();
    return {pixels.center().x + rel.x * scale, pixels.center().y - rel.y * scale};
}

Vec2 Camera::screenToWorld(Vec2 screen) const {
    const Rect pixels = pixelRect();
    if (projection == CameraProjection::Pixels) return viewPosition() + (screen - Vec2{pixels.x, pixels.y});
    const float scale = pixelsPerUnit();
    // The exact inverse of worldToScreen, including the y flip; change the two together.
    return viewPosition() + Vec2{(screen.x - pixels.center().x) / scale, (pixels.center().y - screen.y) / scale};
}

} // namespace platform
