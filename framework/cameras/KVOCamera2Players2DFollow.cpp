#include "framework/cameras/KVOCamera2Players2DFollow.h"

#include <algorithm>
#include <cmath>

MULVER_REGISTER_COMPONENT(KVOCamera2Players2DFollow)

using platform::Vec2;

void KVOCamera2Players2DFollow::describe(platform::Describe<KVOCamera2Players2DFollow>& d) {
    d.field("player1", &KVOCamera2Players2DFollow::player1)
        .field("player2", &KVOCamera2Players2DFollow::player2)
        .field("minSizeY", &KVOCamera2Players2DFollow::minSizeY)
        .field("maxSizeY", &KVOCamera2Players2DFollow::maxSizeY);
}

float KVOCamera2Players2DFollow::sizeFor(Vec2 a, Vec2 b, Vec2 screenPixels, float minSizeY, float maxSizeY) {
    const float w = screenPixels.x, h = screenPixels.y;
    const float vertical = std::abs(a.y - b.y) * 0.5f;
    const float horizontal = std::max(minSizeY * w / h, std::abs(a.x - b.x) * 0.5f) * h / w;
    const float size = std::max({vertical, horizontal, minSizeY}) + 1;
    return size > maxSizeY ? maxSizeY : size;
}

void KVOCamera2Players2DFollow::onFrame() {
    if (!player1 || !player2) return;
    const Vec2 a = player1->position(), b = player2->position();
    object().setPosition((a + b) * 0.5f);
    if (mainCam.screenPixels && mainCam.setOrthographicSize)
        mainCam.setOrthographicSize(sizeFor(a, b, mainCam.screenPixels(), minSizeY, maxSizeY));
}
