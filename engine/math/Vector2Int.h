/*
 * Holds a pair of ints with exact arithmetic for discrete coordinates, crossing to and from
 * Vector2 only through explicit calls. ToVector2 goes one way; the three ToInt functions go back,
 * each naming its rounding. Lengths and distances are summed in int and become float only for the
 * square root.
 */
#pragma once
// Integer 2D vector (grid cells, pixel sizes). == is exact.
#include <cassert>
#include <cmath>

#include "engine/math/Vector2.h"

namespace eng {

struct Vector2Int {
  int x = 0;
  int y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int inX, int inY) : x(inX), y(inY) {}

  static constexpr Vector2Int zero() { return {0, 0}; }
  static constexpr Vector2Int one() { return {1, 1}; }
  static constexpr Vector2Int up() { return {0, 1}; }
  static constexpr Vector2Int down() { return {0, -1}; }
  static constexpr Vector2Int left() { return {-1, 0}; }
  static constexpr Vector2Int right() { return {1, 0}; }

  // Computed in int, so the squares and their sum must fit: components up to 32767 in size do, but
  // (32768, 32768) reaches 2^31 and overflows.
  constexpr int sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
  // Floats hold each integer exactly only up to 2^24 = 16777216; larger values may be rounded.
  constexpr Vector2 ToVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

  constexpr int& operator[](int i) {
    assert(i >= 0 && i < 2 && "Vector2Int index must be 0 or 1");
    return i == 0 ? x : y;
  }
  constexpr int operator[](int i) const {
    assert(i >= 0 && i < 2 && "Vector2Int index must be 0 or 1");
    return i == 0 ? x : y;
  }
  constexpr Vector2Int operator-() const { return {-x, -y}; }
  constexpr Vector2Int& operator+=(Vector2Int o) { x += o.x; y += o.y; return *this; }
  constexpr Vector2Int& operator-=(Vector2Int o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vector2Int& operator*=(int s) { x *= s; y *= s; return *this; }

  // Works per component, so the result may be neither input: (1, 5) and (3, 2) give (1, 2).
  static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
  static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
  // The difference is taken in int and has the same range limit as sqrMagnitude(). (1, 2) to (4,
  // 6) differs by (-3, -4), giving 5.
  static float Distance(Vector2Int a, Vector2Int b) { return Vector2Int(a.x - b.x, a.y - b.y).magnitude(); }
  static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
  static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
  static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }
};

constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2Int operator*(Vector2Int a, int s) { return {a.x * s, a.y * s}; }
constexpr Vector2Int operator*(int s, Vector2Int a) { return {a.x * s, a.y * s}; }
// Component-wise, not a dot product: (2, 3) * (4, 5) is (8, 15).
constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
// Unlike the Vector2 version there is no tolerance, so equality is transitive.
constexpr bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }
constexpr bool operator!=(Vector2Int a, Vector2Int b) { return !(a == b); }

}  // namespace eng
