#pragma once

#include "game/screens/menu/SaveSlotRow.h"

/// A slot row of the load panel: a slot with a stored game asks its panel to load it; an empty one does nothing.
class ButtonLoadGameScript : public SaveSlotRow {
    MULVER_COMPONENT(ButtonLoadGameScript, SaveSlotRow)
public:
    void onClickedButton() override;
};
