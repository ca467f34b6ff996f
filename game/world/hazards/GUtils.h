// provisional: completed by its owner
#pragma once

class GUtils {
public:
    static void destroyNearPlayer(int number);
    static bool useWoodenHolder(int fieldX, int fieldY);
};
