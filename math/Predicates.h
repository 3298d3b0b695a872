#pragma once

// Robust geometric predicates over adaptive-precision floating-point
// expansion arithmetic (after J. R. Shewchuk, "Adaptive Precision
// Floating-Point Arithmetic and Fast Robust Geometric Predicates", 1997).
//
// A point is the address of its coordinates stored as consecutive doubles:
// x, y for 2D and x, y, z for 3D (a Vec2d or Vec3d passed in place). The
// routines only read the points.
//
// Every predicate returns a double whose sign is exact and whose magnitude
// approximates the determinant. The fast variants evaluate the plain
// floating-point determinant (no guarantee on the sign); the exact and slow
// variants evaluate it in full expansion arithmetic and return its largest
// component; the adapt variants are the later stages of the predicates.
// Results are guaranteed only while no intermediate overflows or underflows;
// a NaN or infinite coordinate gives an unspecified result.
//
// Expansions: a number held as an array of doubles whose exact sum is its
// value, components non-overlapping and in increasing order of magnitude.
// The caller provides every output array, distinct from the inputs: room for
// elen + 1 components for a grow, elen + flen for a sum, 2 * elen for a
// scale, elen for compress. Routines with "zeroelim" in their name leave
// zero components out but always return at least one component.
//
// exactinit sets the constants below once per process; every predicate and
// every routine that needs a constant runs it itself on first use, so calling
// it beforehand is optional. After set-up any number of threads may call any
// routine at the same time. insphereexact and insphereslow keep their large
// scratch space (about 180 KB and 800 KB) on the heap, never on the caller's
// stack; all other routines work in fixed arrays of their own on the stack
// and never allocate.

namespace px::predicates {

void exactinit();

// The method's constants; zero until exactinit has run.
extern const double& epsilon;   // 2^-53: largest power of two with 1 + epsilon == 1
extern const double& splitter;  // 2^27 + 1: splits a double into two 26-bit halves
extern const double& resulterrbound;
extern const double& ccwerrboundA;
extern const double& ccwerrboundB;
extern const double& ccwerrboundC;
extern const double& o3derrboundA;
extern const double& o3derrboundB;
extern const double& o3derrboundC;
extern const double& iccerrboundA;
extern const double& iccerrboundB;
extern const double& iccerrboundC;
extern const double& isperrboundA;
extern const double& isperrboundB;
extern const double& isperrboundC;

// Expansion arithmetic. e and f are input expansions, h the output, b a double.
int grow_expansion(int elen, const double* e, double b, double* h);
int grow_expansion_zeroelim(int elen, const double* e, double b, double* h);
int expansion_sum(int elen, const double* e, int flen, const double* f, double* h);
int expansion_sum_zeroelim1(int elen, const double* e, int flen, const double* f, double* h);
int expansion_sum_zeroelim2(int elen, const double* e, int flen, const double* f, double* h);
int fast_expansion_sum(int elen, const double* e, int flen, const double* f, double* h);
int fast_expansion_sum_zeroelim(int elen, const double* e, int flen, const double* f, double* h);
int linear_expansion_sum(int elen, const double* e, int flen, const double* f, double* h);
int linear_expansion_sum_zeroelim(int elen, const double* e, int flen, const double* f, double* h);
int scale_expansion(int elen, const double* e, double b, double* h);
int scale_expansion_zeroelim(int elen, const double* e, double b, double* h);
int compress(int elen, const double* e, double* h);
double estimate(int elen, const double* e);

// Positive when pa, pb, pc run counter-clockwise, negative when clockwise,
// exactly zero when collinear.
double orient2d(const double* pa, const double* pb, const double* pc);
double orient2dfast(const double* pa, const double* pb, const double* pc);
double orient2dexact(const double* pa, const double* pb, const double* pc);
double orient2dslow(const double* pa, const double* pb, const double* pc);
double orient2dadapt(const double* pa, const double* pb, const double* pc, double detsum);

// Positive when pd lies below the plane through pa, pb, pc (the side away
// from a viewer who sees them run counter-clockwise), negative above, exactly
// zero when coplanar.
double orient3d(const double* pa, const double* pb, const double* pc, const double* pd);
double orient3dfast(const double* pa, const double* pb, const double* pc, const double* pd);
double orient3dexact(const double* pa, const double* pb, const double* pc, const double* pd);
double orient3dslow(const double* pa, const double* pb, const double* pc, const double* pd);
double orient3dadapt(const double* pa, const double* pb, const double* pc, const double* pd,
                     double permanent);

// Positive when pd lies inside the circle through pa, pb, pc (taken
// counter-clockwise; the sign reverses for clockwise), negative outside,
// exactly zero when cocircular.
double incircle(const double* pa, const double* pb, const double* pc, const double* pd);
double incirclefast(const double* pa, const double* pb, const double* pc, const double* pd);
double incircleexact(const double* pa, const double* pb, const double* pc, const double* pd);
double incircleslow(const double* pa, const double* pb, const double* pc, const double* pd);
double incircleadapt(const double* pa, const double* pb, const double* pc, const double* pd,
                     double permanent);

// Positive when pe lies inside the sphere through pa, pb, pc, pd (with
// orient3d(pa, pb, pc, pd) positive; the sign reverses otherwise), negative
// outside, exactly zero when cospherical.
double insphere(const double* pa, const double* pb, const double* pc, const double* pd,
                const double* pe);
double inspherefast(const double* pa, const double* pb, const double* pc, const double* pd,
                    const double* pe);
double insphereexact(const double* pa, const double* pb, const double* pc, const double* pd,
                     const double* pe);
double insphereslow(const double* pa, const double* pb, const double* pc, const double* pd,
                    const double* pe);
double insphereadapt(const double* pa, const double* pb, const double* pc, const double* pd,
                     const double* pe, double permanent);

// Random test values from the C runtime's rand(): whole numbers, most of them
// scaled by a random power of two. Nothing in the system relies on them.
double doublerand();
double narrowdoublerand();
double uniformdoublerand();
float floatrand();
float narrowfloatrand();
float uniformfloatrand();

}  // namespace px::predicates
