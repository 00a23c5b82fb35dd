#pragma once

// Vectors of doubles. The calls give 0 on success, 2 for too few values, 7 for a null pointer.

/// Room for `n` doubles, or null.
double* fgetmem(int n);
/// Releases what fgetmem() gave; accepts null.
void freemem(double* vector);

/// Fills the vector with evenly spaced values from `low` to `high`.
int linspace(double* vector, int n, double low, double high);

inline constexpr int LININTERP_HOLD = 0;   ///< Outside the points, the end values hold.
inline constexpr int LININTERP_EXTEND = 1; ///< Outside the points, the end segments go on.

/// Interpolates the `n` points (x, y) at the `m` inputs `xi`. Gives 22 when x falls somewhere.
int lininterp(const double* x, const double* y, int n, const double* xi, double* yi, int m, int flag);

/// The last position in a rising vector whose entry is not above `value`; -1 when there is none.
int locate(const double* vector, int n, int* position, double value);

int maxmin(double* max, double* min, const double* vector, int n);

/// Maps the smallest value to `low` and the largest to `high`. A constant vector becomes `low`.
int scaleip(double* vector, int n, double low, double high);

int mulcip(double* vector, int n, double factor);

/// Raises values of the curve (x, y) until each is at least `step` above the one before.
int monotoneip(const double* x, double* y, int n, double step);

/// Prints the vector as one line of the trace.
int PrintVec(int level, const double* vector, int n);
