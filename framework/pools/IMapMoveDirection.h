#pragma once

/// Which way a recycling pool has to follow its watched transform.
enum class IMapMoveDirection { MoveNone = 0, MoveUp = 1, MoveDown = 2, MoveLeft = 3, MoveRight = 4 };
