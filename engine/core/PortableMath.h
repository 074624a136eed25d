#pragma once
// Sine, cosine and arc tangent that give the same float, to the last bit, on every platform the
// game runs on: built only from additions, multiplications, divisions and square roots, which
// IEEE rounds the same everywhere (the C library's versions differ between the desktop and the
// browser in the last bits, and a trace of thousands of balls soon shows it). Accurate to the float.
namespace engine::PortableMath {

float Sin(float radians);
float Cos(float radians);
// Both at once: out parameters, as the standard sincos.
void SinCos(float radians, float* sin, float* cos);
// The angle of (x, y) in (-pi, pi]; 0 for (0, 0).
float Atan2(float y, float x);

}  // namespace engine::PortableMath
