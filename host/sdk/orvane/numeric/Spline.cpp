/*
 * Fits a natural cubic spline once with fl_spline, after which fl_splint can evaluate it at many
 * inputs. The second call needs the same n, x and y, with U and P as the first left them.
 */
#include <orvane/numeric/Spline.h>

void fl_spline(int n, const float* x, const float* y, float* D, float* U, float* P, float* W)
{
    if (n < 2)
        return;
    for (int i = 0; i + 1 < n; ++i)
        U[i] = x[i + 1] - x[i];

    // A tridiagonal system with diagonal D and right side W: eliminate downwards, substitute upwards.
    for (int i = 1; i + 1 < n; ++i)
    {
        D[i] = 2 * (U[i - 1] + U[i]);
        W[i] = 6 * ((y[i + 1] - y[i]) / U[i] - (y[i] - y[i - 1]) / U[i - 1]);
        if (i > 1)
        {
            const float factor = U[i - 1] / D[i - 1];
            D[i] -= factor * U[i - 1];
            W[i] -= factor * W[i - 1];
        }
    }
    // A natural spline has no curvature at its ends. With two points nothing else is left to
    // solve, and the curve is a straight line.
    P[0] = P[n - 1] = 0;
    for (int i = n - 2; i > 0; --i)
        P[i] = (W[i] - U[i] * P[i + 1]) / D[i];
}

float fl_splint(int n, const float* x, const float* y, const float* U, const float* P, float xv)
{
    if (n < 2)
        return n == 1 ? y[0] : 0;

    // Halves the candidate intervals, 4, 2, 1 for five points. An input outside the points ends in
    // the first or last interval, whose cubic is continued.
    int i = 0;
    for (int intervals = n - 1; intervals > 1; intervals -= intervals / 2)
        if (x[i + intervals / 2] <= xv)
            i += intervals / 2;

    const float b = (xv - x[i]) / U[i];
    const float a = 1 - b;
    const float bend = (a * a - 1) * a * P[i] + (b * b - 1) * b * P[i + 1];
    return a * y[i] + b * y[i + 1] + bend * U[i] * U[i] / 6;
}
