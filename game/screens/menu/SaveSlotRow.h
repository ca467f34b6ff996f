#pragma once

#include "framework/gui/KVOButtonBaseScript.h"

#include <string>

namespace platform {
class Label;
class UISprite;
} // namespace platform

/// A save-slot row of the menus: an empty slot says so; a used one shows its slot number, the world's
/// picture and the time of its last save. Row position p stands for slot p + 1.
class SaveSlotRow : public KVOButtonBaseScript {
    MULVER_COMPONENT(SaveSlotRow, KVOButtonBaseScript)
public:
    static void describe(platform::Describe<SaveSlotRow>& d);

    int fileID = 1;
    std::string fileName = "savedGames1.gdd";
    platform::Ref<platform::UISprite> worldSprite;
    platform::Ref<platform::Label> lExistSaveText;
    platform::Ref<platform::Label> lText;

    int getFileID() const { return fileID; }
    /// Whether the row's slot held a stored game when it was last drawn.
    bool hasStoredGame() const { return storedGame; }

    void initButton() override;
    void refresh() override;

private:
    bool storedGame = false;
};
