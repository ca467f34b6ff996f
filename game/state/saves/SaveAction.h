#pragma once

/// What the save schedule asks the facade to write now.
enum class SaveAction {
    None = 0,
    ConfigOnly = 1,
    Everything = 2,
};
