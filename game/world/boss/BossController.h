// provisional: completed by its owner
#pragma once

#include "framework/behaviours/KVOBehaviour.h"

class BossController : public KVOBehaviour {
    MULVER_COMPONENT(BossController, KVOBehaviour)
public:
    bool facingRight = true;

    bool isRight() const;
    void restartBoss();
};
