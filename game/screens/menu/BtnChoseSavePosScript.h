#pragma once

#include "game/screens/menu/SaveSlotRow.h"

/// A slot row of the new-game chooser: an empty slot is taken at once, a used one only after the player
/// agrees to start over it.
class BtnChoseSavePosScript : public SaveSlotRow {
    MULVER_COMPONENT(BtnChoseSavePosScript, SaveSlotRow)
public:
    /// The action the row reports when its slot is chosen.
    static constexpr int CHOSEN = -1;

    void onClickedButton() override;
};
