// provisional: completed by its owner
#pragma once

#include <string>

class FactorySpriteManager {
public:
    static FactorySpriteManager* factory();

    std::string boardIcoTexture;

    /// The mineral's sprite name; empty when none.
    std::string getMineral(int id) const;
    std::string getActionTextureName(int id) const;
};
