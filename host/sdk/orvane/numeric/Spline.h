#pragma once

/// Prepares the natural cubic spline through n >= 2 points whose x rises strictly. Each work array holds
/// n floats: `U` receives the interval widths and `P` the second derivatives; `D` and `W` are scratch.
void fl_spline(int n, const float* x, const float* y, float* D, float* U, float* P, float* W);

/// The prepared spline's value at `xv`.
float fl_splint(int n, const float* x, const float* y, const float* U, const float* P, float xv);
