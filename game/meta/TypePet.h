/*
 * Lists the pet ids, which run without gaps from 0 to 5, and their count.
 */
#pragma once
// Pet ids.
enum class TypePet : int { PET_1 = 0, PET_2 = 1, PET_3 = 2, PET_4 = 3, PET_5 = 4, PET_6 = 5 };
inline constexpr int kTypePetCount = 6;
