#pragma once

// Private to the predicates' source files: the error-free transformations the
// expansion arithmetic is built from, and the shared constants. Every source
// file that includes this header is compiled without floating-point
// contraction or fast-math, so each operation below is one IEEE 754 double
// operation, rounded to nearest, never fused or reassociated. An error term
// such as b - (x - a) is only exact when evaluated exactly as written.

#include "math/Predicates.h"

#include <atomic>
#include <cfloat>
#include <limits>

#ifdef __FAST_MATH__
#error "the predicates must not be compiled with fast-math"
#endif
static_assert(std::numeric_limits<double>::is_iec559, "the predicates need IEEE 754 doubles");
static_assert(FLT_EVAL_METHOD == 0, "the predicates need every intermediate rounded to double");

namespace px::predicates::detail {

// Written once by exactinit, read afterwards.
extern double s_epsilon;
extern double s_splitter;
extern double s_resulterrbound;
extern double s_ccwerrboundA, s_ccwerrboundB, s_ccwerrboundC;
extern double s_o3derrboundA, s_o3derrboundB, s_o3derrboundC;
extern double s_iccerrboundA, s_iccerrboundB, s_iccerrboundC;
extern double s_isperrboundA, s_isperrboundB, s_isperrboundC;
extern std::atomic<bool> s_ready;

void runExactinit();

// Cheap check on every entry point; the once-guarded set-up runs only on the
// first call in the process.
inline void ensureInit()
{
    if (!s_ready.load(std::memory_order_acquire))
        runExactinit();
}

inline double Absolute(double a) { return a >= 0.0 ? a : -a; }

// x = fl(a + b), y = the exact error; needs |a| >= |b|.
inline void FastTwoSum(double a, double b, double& x, double& y)
{
    x = a + b;
    const double bvirt = x - a;
    y = b - bvirt;
}

// x = fl(a - b), y = the exact error; needs |a| >= |b|.
inline void FastTwoDiff(double a, double b, double& x, double& y)
{
    x = a - b;
    const double bvirt = a - x;
    y = bvirt - b;
}

inline void TwoSumTail(double a, double b, double x, double& y)
{
    const double bvirt = x - a;
    const double avirt = x - bvirt;
    const double bround = b - bvirt;
    const double around = a - avirt;
    y = around + bround;
}

inline void TwoSum(double a, double b, double& x, double& y)
{
    x = a + b;
    TwoSumTail(a, b, x, y);
}

inline void TwoDiffTail(double a, double b, double x, double& y)
{
    const double bvirt = a - x;
    const double avirt = x + bvirt;
    const double bround = bvirt - b;
    const double around = a - avirt;
    y = around + bround;
}

inline void TwoDiff(double a, double b, double& x, double& y)
{
    x = a - b;
    TwoDiffTail(a, b, x, y);
}

// Splits a into two halves of at most 26 significant bits each, whose
// pairwise products are exact.
inline void Split(double a, double& ahi, double& alo)
{
    const double c = s_splitter * a;
    const double abig = c - a;
    ahi = c - abig;
    alo = a - ahi;
}

inline void TwoProductTail(double a, double b, double x, double& y)
{
    double ahi, alo, bhi, blo;
    Split(a, ahi, alo);
    Split(b, bhi, blo);
    const double err1 = x - (ahi * bhi);
    const double err2 = err1 - (alo * bhi);
    const double err3 = err2 - (ahi * blo);
    y = (alo * blo) - err3;
}

inline void TwoProduct(double a, double b, double& x, double& y)
{
    x = a * b;
    TwoProductTail(a, b, x, y);
}

// As TwoProduct, with b already split into bhi and blo.
inline void TwoProductPresplit(double a, double b, double bhi, double blo, double& x, double& y)
{
    x = a * b;
    double ahi, alo;
    Split(a, ahi, alo);
    const double err1 = x - (ahi * bhi);
    const double err2 = err1 - (alo * bhi);
    const double err3 = err2 - (ahi * blo);
    y = (alo * blo) - err3;
}

// As TwoProduct, with both factors already split.
inline void TwoProduct2Presplit(double a, double ahi, double alo, double b, double bhi, double blo,
                                double& x, double& y)
{
    x = a * b;
    const double err1 = x - (ahi * bhi);
    const double err2 = err1 - (alo * bhi);
    const double err3 = err2 - (ahi * blo);
    y = (alo * blo) - err3;
}

inline void Square(double a, double& x, double& y)
{
    x = a * a;
    double ahi, alo;
    Split(a, ahi, alo);
    const double err1 = x - (ahi * ahi);
    const double err3 = err1 - ((ahi + ahi) * alo);
    y = (alo * alo) - err3;
}

// (a1, a0) + b = (x2, x1, x0)
inline void TwoOneSum(double a1, double a0, double b, double& x2, double& x1, double& x0)
{
    double i;
    TwoSum(a0, b, i, x0);
    TwoSum(a1, i, x2, x1);
}

// (a1, a0) - b = (x2, x1, x0)
inline void TwoOneDiff(double a1, double a0, double b, double& x2, double& x1, double& x0)
{
    double i;
    TwoDiff(a0, b, i, x0);
    TwoSum(a1, i, x2, x1);
}

// (a1, a0) + (b1, b0) = (x3, x2, x1, x0)
inline void TwoTwoSum(double a1, double a0, double b1, double b0,
                      double& x3, double& x2, double& x1, double& x0)
{
    double j, z;
    TwoOneSum(a1, a0, b0, j, z, x0);
    TwoOneSum(j, z, b1, x3, x2, x1);
}

// (a1, a0) - (b1, b0) = (x3, x2, x1, x0)
inline void TwoTwoDiff(double a1, double a0, double b1, double b0,
                       double& x3, double& x2, double& x1, double& x0)
{
    double j, z;
    TwoOneDiff(a1, a0, b0, j, z, x0);
    TwoOneDiff(j, z, b1, x3, x2, x1);
}

// Stores (a1, a0) - (b1, b0) as the four components h[0..3].
inline void TwoTwoDiff(double a1, double a0, double b1, double b0, double* h)
{
    TwoTwoDiff(a1, a0, b1, b0, h[3], h[2], h[1], h[0]);
}

// Stores a*b - c*d exactly as the four components h[0..3].
inline void CrossDiff(double a, double b, double c, double d, double* h)
{
    double s1, s0, t1, t0;
    TwoProduct(a, b, s1, s0);
    TwoProduct(c, d, t1, t0);
    TwoTwoDiff(s1, s0, t1, t0, h);
}

// (a1, a0) * b = (x3, x2, x1, x0)
inline void TwoOneProduct(double a1, double a0, double b,
                          double& x3, double& x2, double& x1, double& x0)
{
    double bhi, blo, i, j, k, z;
    Split(b, bhi, blo);
    TwoProductPresplit(a0, b, bhi, blo, i, x0);
    TwoProductPresplit(a1, b, bhi, blo, j, z);
    TwoSum(i, z, k, x1);
    FastTwoSum(j, k, x3, x2);
}

// (a1, a0) * (b1, b0) as the eight components h[0..7].
inline void TwoTwoProduct(double a1, double a0, double b1, double b0, double* h)
{
    double a0hi, a0lo, a1hi, a1lo, bhi, blo;
    double i, j, k, l, m, n, z0, z1, z2;
    Split(a0, a0hi, a0lo);
    Split(b0, bhi, blo);
    TwoProduct2Presplit(a0, a0hi, a0lo, b0, bhi, blo, i, h[0]);
    Split(a1, a1hi, a1lo);
    TwoProduct2Presplit(a1, a1hi, a1lo, b0, bhi, blo, j, z0);
    TwoSum(i, z0, k, z1);
    FastTwoSum(j, k, l, z2);
    Split(b1, bhi, blo);
    TwoProduct2Presplit(a0, a0hi, a0lo, b1, bhi, blo, i, z0);
    TwoSum(z1, z0, k, h[1]);
    TwoSum(z2, k, j, z1);
    TwoSum(l, j, m, z2);
    TwoProduct2Presplit(a1, a1hi, a1lo, b1, bhi, blo, j, z0);
    TwoSum(i, z0, n, z0);
    TwoSum(z1, z0, i, h[2]);
    TwoSum(z2, i, k, z1);
    TwoSum(m, k, l, z2);
    TwoSum(j, n, k, z0);
    TwoSum(z1, z0, j, h[3]);
    TwoSum(z2, j, i, z1);
    TwoSum(l, i, m, z2);
    TwoSum(z1, k, i, h[4]);
    TwoSum(z2, i, k, h[5]);
    TwoSum(m, k, h[7], h[6]);
}

// Adds the expansion v to the running sum of an adaptive stage, swapping the
// two buffers that hold it.
inline void accumulate(int& finlength, double*& finnow, double*& finother, int vlen,
                       const double* v)
{
    finlength = fast_expansion_sum_zeroelim(finlength, finnow, vlen, v, finother);
    double* finswap = finnow;
    finnow = finother;
    finother = finswap;
}

// e * (b + btail)^2 with b + btail an exact coordinate difference; work needs
// room for 24 * elen components, h for 12 * elen.
inline int scaleBySquare(int elen, const double* e, double b, double btail, double* work, double* h)
{
    double* detx = work;                  // 2 elen
    double* detxx = detx + 2 * elen;      // 4 elen
    double* detxt = detxx + 4 * elen;     // 2 elen
    double* detxxt = detxt + 2 * elen;    // 4 elen
    double* detxtxt = detxxt + 4 * elen;  // 4 elen
    double* x1 = detxtxt + 4 * elen;      // 8 elen
    const int xlen = scale_expansion_zeroelim(elen, e, b, detx);
    const int xxlen = scale_expansion_zeroelim(xlen, detx, b, detxx);
    const int xtlen = scale_expansion_zeroelim(elen, e, btail, detxt);
    const int xxtlen = scale_expansion_zeroelim(xtlen, detxt, b, detxxt);
    for (int i = 0; i < xxtlen; i++)
        detxxt[i] *= 2.0;
    const int xtxtlen = scale_expansion_zeroelim(xtlen, detxt, btail, detxtxt);
    const int x1len = fast_expansion_sum_zeroelim(xxlen, detxx, xxtlen, detxxt, x1);
    return fast_expansion_sum_zeroelim(x1len, x1, xtxtlen, detxtxt, h);
}

}  // namespace px::predicates::detail
