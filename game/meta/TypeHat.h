#pragma once
// Hat ids. The count is the range of random hats a character may wear.
enum class TypeHat : int {
  EGG = 0, KUNG_FU = 1, DESTAP = 2, CORONA = 3, FLOWER = 4, BOX_HAT = 5, PULPO = 6, HORN = 7, AUDIFON = 8,
  TOP_HAT = 9, Baloon_Hat = 10, Basic_Hat = 11, Gorrito_Hat = 12, Horn = 13, Kung_Fu_Hat = 14, Leaves_Hat = 15,
  Party_Hat = 16, Toilete_Paper_Hat = 17
};
inline constexpr int kTypeHatCount = 18;
