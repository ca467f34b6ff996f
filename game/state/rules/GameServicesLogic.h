#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <vector>

/// Picks the platform's ids out of the game-service id table.
class GameServicesLogic {
public:
    /// The distinct non-empty ids of one platform, in the order of the table. `Item` carries `idIOS`
    /// and `idGooglePlay` texts.
    template <class Item>
    static std::vector<std::string> platformIds(std::span<const Item> items, bool isIOS) {
        std::vector<std::string> ids;
        for (const auto& item : items) {
            const std::string& id = isIOS ? item.idIOS : item.idGooglePlay;
            if (!id.empty() && std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
        }
        return ids;
    }
};
