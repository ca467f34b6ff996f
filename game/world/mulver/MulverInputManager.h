// provisional: completed by its owner
#pragma once

class MulverInputManager {
public:
    static inline MulverInputManager* input = nullptr;
    void reset();
};
