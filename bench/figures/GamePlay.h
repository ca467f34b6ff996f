#pragma once

#include "bench/figures/GameSession.h"

#include <string>

namespace bench {

/// Steps of play the scenarios share, over a running session.
namespace play {

/// From the first launch's intro to a running grass game in slot 1 with the tutorials off, as a player
/// would get there; throws when a step never becomes possible.
void startGrassGame(GameSession& session);
/// The Mulver is in the world and takes input.
bool mulverReady();
/// Moves the Mulver to that cell and lays the tile grid out around it.
bool teleport(GameSession& session, int column, int row);
/// Writes a cell and refreshes the tile that shows it, as digging would.
void setCell(int column, int row, int code);
/// Full life and fuel, so that hazards never end a measured run.
void refill();
/// The slot's life; at 0 the Mulver dies.
void setLife(float life);
/// The Mulver's cell row and column; -1 without a Mulver.
int mulverRow();
int mulverColumn();

} // namespace play
} // namespace bench
