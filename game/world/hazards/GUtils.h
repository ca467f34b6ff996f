// provisional: completed by its owner
#pragma once

class GUtils {
public:
    static void updateFieldWater(int fieldX, int fieldY);
    static void updateFieldHorizontallyWater(int fieldX, int fieldY);
    static void destroyNearPlayer(int number);
    static bool useWoodenHolder(int fieldX, int fieldY);
};
