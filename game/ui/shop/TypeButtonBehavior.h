#pragma once
// The buttons of a shop cell, by their index in the cell's button list.
enum class TypeButtonBehavior : int { SPIN = 0, UNLOCK_BY_COIN = 1, UNLOCK_BY_VIDEO = 2, REMOVE = 3, USE = 4 };
inline constexpr int kButtonBehaviorCount = 5;
