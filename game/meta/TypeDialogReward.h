#pragma once
// The mode of the reward popup.
enum class TypeDialogReward : int { LUCKY_WHEEL = 0, END_GAME = 1 };
