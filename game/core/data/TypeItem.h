/*
 * Tells top bar listeners which wallet item changed.
 */
#pragma once
enum class TypeItem : int { Coin = 0, Key = 1 };
