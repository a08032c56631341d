// The small value types that everything else is measured in. There is one plane, with y up; angles are degrees,
// counter-clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zorvane {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;

constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * t; }
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
constexpr float MoveTowards(float from, float to, float step) {
  return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  // Takes any kind of number, so that layouts can be written without casts.
  template <class X, class Y>
  requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>
  constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

  static Vec2 FromAngle(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
  }

  float Length() const { return std::sqrt(x * x + y * y); }
  float Angle() const { return std::atan2(y, x) / kRadiansPerDegree; }
  Vec2 Normalized() const { return Length() > 0 ? *this / Length() : Vec2{}; }

  constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
  return Distance(from, to) <= step ? to : from + (to - from).Normalized() * step;
}

// One step of a critically damped spring that reaches `goal` in about `smoothTime` and never overshoots it.
Vec2 SmoothDamp(Vec2 current, Vec2 goal, Vec2& velocity, float smoothTime, float deltaTime);

struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

  constexpr Vec2 Size() const { return max - min; }
  constexpr float Width() const { return max.x - min.x; }
  constexpr float Height() const { return max.y - min.y; }
  constexpr Vec2 Centre() const { return (min + max) / 2; }
  // The point at a fraction of the rectangle: (0, 0) is the bottom left corner, (1, 1) the top right.
  constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  constexpr bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  constexpr Rect Moved(Vec2 offset) const { return {min + offset, max + offset}; }
  constexpr Rect Grown(float amount) const { return {min - Vec2{amount, amount}, max + Vec2{amount, amount}}; }
  constexpr Rect Including(Vec2 p) const {
    return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
  }
  constexpr Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Straight (not premultiplied) colour, each channel 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color Grey() const {
    const float light = 0.3f * r + 0.59f * g + 0.11f * b;
    return {light, light, light, a};
  }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  friend constexpr bool operator==(Color, Color) = default;
};

// Rgb(0xFFC933)
constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
  return {(hex >> 16 & 0xFF) / 255.f, (hex >> 8 & 0xFF) / 255.f, (hex & 0xFF) / 255.f, alpha};
}
constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// An affine map of the plane. `(a * b)(p)` applies b first.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  static Transform Of(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Vec2::FromAngle(degrees);
    return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
  }

  constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 operator()(Vec2 p) const { return origin + Direction(p); }
  constexpr Transform operator*(const Transform& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), (*this)(inner.origin)};
  }
  // A transform that flattens the plane has no inverse; it gives one that maps everything to the origin.
  Transform Inverse() const;
  // The smallest upright rectangle around the image of `rect`.
  Rect Bounds(const Rect& rect) const;
  Vec2 Scale() const { return {xAxis.Length(), yAxis.Length()}; }
};

}  // namespace zorvane
