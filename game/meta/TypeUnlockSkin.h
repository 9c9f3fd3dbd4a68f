#pragma once
// How a shop item is unlocked. Bit flags: an item may be bought with gold and by videos at once.
enum class TypeUnlockSkin : int { NONE = 0, SPIN = 2, COIN = 4, VIDEO = 8 };

inline bool HasUnlockFlag(int flags, TypeUnlockSkin way) { return (flags & static_cast<int>(way)) != 0; }
