#include "math/Predicates.h"

#include "math/PredicatesArith.h"

#include <mutex>

// Constants, expansion arithmetic and the orientation tests. Compiled with
// -ffp-contract=off and without fast-math (see math/CMakeLists.txt).

namespace px::predicates {

namespace detail {

double s_epsilon = 0.0;
double s_splitter = 0.0;
double s_resulterrbound = 0.0;
double s_ccwerrboundA = 0.0, s_ccwerrboundB = 0.0, s_ccwerrboundC = 0.0;
double s_o3derrboundA = 0.0, s_o3derrboundB = 0.0, s_o3derrboundC = 0.0;
double s_iccerrboundA = 0.0, s_iccerrboundB = 0.0, s_iccerrboundC = 0.0;
double s_isperrboundA = 0.0, s_isperrboundB = 0.0, s_isperrboundC = 0.0;
std::atomic<bool> s_ready{false};

namespace {

std::once_flag s_initOnce;

// Finds epsilon and the splitter of the arithmetic actually in force by
// halving, then derives the error bounds from epsilon.
void computeConstants()
{
    const double half = 0.5;
    bool everyOther = true;
    double eps = 1.0;
    double split = 1.0;
    double check = 1.0;
    double lastcheck;
    do {
        lastcheck = check;
        eps *= half;
        if (everyOther)
            split *= 2.0;
        everyOther = !everyOther;
        check = 1.0 + eps;
    } while ((check != 1.0) && (check != lastcheck));
    split += 1.0;

    s_epsilon = eps;
    s_splitter = split;
    s_resulterrbound = (3.0 + 8.0 * eps) * eps;
    s_ccwerrboundA = (3.0 + 16.0 * eps) * eps;
    s_ccwerrboundB = (2.0 + 12.0 * eps) * eps;
    s_ccwerrboundC = (9.0 + 64.0 * eps) * eps * eps;
    s_o3derrboundA = (7.0 + 56.0 * eps) * eps;
    s_o3derrboundB = (3.0 + 28.0 * eps) * eps;
    s_o3derrboundC = (26.0 + 288.0 * eps) * eps * eps;
    s_iccerrboundA = (10.0 + 96.0 * eps) * eps;
    s_iccerrboundB = (4.0 + 48.0 * eps) * eps;
    s_iccerrboundC = (44.0 + 576.0 * eps) * eps * eps;
    s_isperrboundA = (16.0 + 224.0 * eps) * eps;
    s_isperrboundB = (5.0 + 72.0 * eps) * eps;
    s_isperrboundC = (71.0 + 1408.0 * eps) * eps * eps;
    s_ready.store(true, std::memory_order_release);
}

}  // namespace

void runExactinit() { std::call_once(s_initOnce, computeConstants); }

}  // namespace detail

using namespace detail;

const double& epsilon = s_epsilon;
const double& splitter = s_splitter;
const double& resulterrbound = s_resulterrbound;
const double& ccwerrboundA = s_ccwerrboundA;
const double& ccwerrboundB = s_ccwerrboundB;
const double& ccwerrboundC = s_ccwerrboundC;
const double& o3derrboundA = s_o3derrboundA;
const double& o3derrboundB = s_o3derrboundB;
const double& o3derrboundC = s_o3derrboundC;
const double& iccerrboundA = s_iccerrboundA;
const double& iccerrboundB = s_iccerrboundB;
const double& iccerrboundC = s_iccerrboundC;
const double& isperrboundA = s_isperrboundA;
const double& isperrboundB = s_isperrboundB;
const double& isperrboundC = s_isperrboundC;

void exactinit() { runExactinit(); }

// ---------------------------------------------------------------------------
// Expansion arithmetic. No routine reads a component beyond the lengths it is
// given, so inputs may sit in arrays of exactly their length.

int grow_expansion(int elen, const double* e, double b, double* h)
{
    double Q = b;
    int eindex;
    for (eindex = 0; eindex < elen; eindex++) {
        double Qnew;
        TwoSum(Q, e[eindex], Qnew, h[eindex]);
        Q = Qnew;
    }
    h[eindex] = Q;
    return eindex + 1;
}

int grow_expansion_zeroelim(int elen, const double* e, double b, double* h)
{
    int hindex = 0;
    double Q = b;
    for (int eindex = 0; eindex < elen; eindex++) {
        double Qnew, hh;
        TwoSum(Q, e[eindex], Qnew, hh);
        Q = Qnew;
        if (hh != 0.0)
            h[hindex++] = hh;
    }
    if ((Q != 0.0) || (hindex == 0))
        h[hindex++] = Q;
    return hindex;
}

int expansion_sum(int elen, const double* e, int flen, const double* f, double* h)
{
    double Q = f[0];
    int hindex;
    for (hindex = 0; hindex < elen; hindex++) {
        double Qnew;
        TwoSum(Q, e[hindex], Qnew, h[hindex]);
        Q = Qnew;
    }
    h[hindex] = Q;
    int hlast = hindex;
    for (int findex = 1; findex < flen; findex++) {
        Q = f[findex];
        for (hindex = findex; hindex <= hlast; hindex++) {
            double Qnew;
            const double hnow = h[hindex];
            TwoSum(Q, hnow, Qnew, h[hindex]);
            Q = Qnew;
        }
        h[++hlast] = Q;
    }
    return hlast + 1;
}

int expansion_sum_zeroelim1(int elen, const double* e, int flen, const double* f, double* h)
{
    const int hlen = expansion_sum(elen, e, flen, f, h);
    int hindex = -1;
    for (int index = 0; index < hlen; index++) {
        const double hnow = h[index];
        if (hnow != 0.0)
            h[++hindex] = hnow;
    }
    if (hindex == -1) {
        h[0] = 0.0;
        return 1;
    }
    return hindex + 1;
}

int expansion_sum_zeroelim2(int elen, const double* e, int flen, const double* f, double* h)
{
    // Each growing pass drops zero components, the running top one included
    // unless it is all that is left, so no zero survives in a longer result.
    int hindex = 0;
    double Q = f[0];
    for (int eindex = 0; eindex < elen; eindex++) {
        double Qnew, hh;
        TwoSum(Q, e[eindex], Qnew, hh);
        Q = Qnew;
        if (hh != 0.0)
            h[hindex++] = hh;
    }
    if ((Q != 0.0) || (hindex == 0))
        h[hindex++] = Q;
    int hlen = hindex;
    for (int findex = 1; findex < flen; findex++) {
        hindex = 0;
        Q = f[findex];
        for (int eindex = 0; eindex < hlen; eindex++) {
            double Qnew, hh;
            TwoSum(Q, h[eindex], Qnew, hh);
            Q = Qnew;
            if (hh != 0.0)
                h[hindex++] = hh;
        }
        if ((Q != 0.0) || (hindex == 0))
            h[hindex++] = Q;
        hlen = hindex;
    }
    return hlen;
}

namespace {

// Magnitude order used by the merging sums: true when e's component comes
// first (is not larger in magnitude than f's).
inline bool takeE(double enow, double fnow) { return (fnow > enow) == (fnow > -enow); }

}  // namespace

int fast_expansion_sum(int elen, const double* e, int flen, const double* f, double* h)
{
    double enow = e[0];
    double fnow = f[0];
    int eindex = 0, findex = 0;
    double Q, Qnew;
    if (takeE(enow, fnow)) {
        Q = enow;
        if (++eindex < elen)
            enow = e[eindex];
    } else {
        Q = fnow;
        if (++findex < flen)
            fnow = f[findex];
    }
    int hindex = 0;
    if ((eindex < elen) && (findex < flen)) {
        if (takeE(enow, fnow)) {
            FastTwoSum(enow, Q, Qnew, h[0]);
            if (++eindex < elen)
                enow = e[eindex];
        } else {
            FastTwoSum(fnow, Q, Qnew, h[0]);
            if (++findex < flen)
                fnow = f[findex];
        }
        Q = Qnew;
        hindex = 1;
        while ((eindex < elen) && (findex < flen)) {
            if (takeE(enow, fnow)) {
                TwoSum(Q, enow, Qnew, h[hindex]);
                if (++eindex < elen)
                    enow = e[eindex];
            } else {
                TwoSum(Q, fnow, Qnew, h[hindex]);
                if (++findex < flen)
                    fnow = f[findex];
            }
            Q = Qnew;
            hindex++;
        }
    }
    while (eindex < elen) {
        TwoSum(Q, enow, Qnew, h[hindex]);
        if (++eindex < elen)
            enow = e[eindex];
        Q = Qnew;
        hindex++;
    }
    while (findex < flen) {
        TwoSum(Q, fnow, Qnew, h[hindex]);
        if (++findex < flen)
            fnow = f[findex];
        Q = Qnew;
        hindex++;
    }
    h[hindex] = Q;
    return hindex + 1;
}

int fast_expansion_sum_zeroelim(int elen, const double* e, int flen, const double* f, double* h)
{
    double enow = e[0];
    double fnow = f[0];
    int eindex = 0, findex = 0;
    double Q, Qnew, hh;
    if (takeE(enow, fnow)) {
        Q = enow;
        if (++eindex < elen)
            enow = e[eindex];
    } else {
        Q = fnow;
        if (++findex < flen)
            fnow = f[findex];
    }
    int hindex = 0;
    if ((eindex < elen) && (findex < flen)) {
        if (takeE(enow, fnow)) {
            FastTwoSum(enow, Q, Qnew, hh);
            if (++eindex < elen)
                enow = e[eindex];
        } else {
            FastTwoSum(fnow, Q, Qnew, hh);
            if (++findex < flen)
                fnow = f[findex];
        }
        Q = Qnew;
        if (hh != 0.0)
            h[hindex++] = hh;
        while ((eindex < elen) && (findex < flen)) {
            if (takeE(enow, fnow)) {
                TwoSum(Q, enow, Qnew, hh);
                if (++eindex < elen)
                    enow = e[eindex];
            } else {
                TwoSum(Q, fnow, Qnew, hh);
                if (++findex < flen)
                    fnow = f[findex];
            }
            Q = Qnew;
            if (hh != 0.0)
                h[hindex++] = hh;
        }
    }
    while (eindex < elen) {
        TwoSum(Q, enow, Qnew, hh);
        if (++eindex < elen)
            enow = e[eindex];
        Q = Qnew;
        if (hh != 0.0)
            h[hindex++] = hh;
    }
    while (findex < flen) {
        TwoSum(Q, fnow, Qnew, hh);
        if (++findex < flen)
            fnow = f[findex];
        Q = Qnew;
        if (hh != 0.0)
            h[hindex++] = hh;
    }
    if ((Q != 0.0) || (hindex == 0))
        h[hindex++] = Q;
    return hindex;
}

namespace {

// The merge-and-sweep shared by both linear sums. Calls emit(component) for
// every low component and returns the final pair (q, Q) through its outputs.
template <typename Emit>
void linearSweep(int elen, const double* e, int flen, const double* f, Emit emit, double& qOut,
                 double& QOut)
{
    double enow = e[0];
    double fnow = f[0];
    int eindex = 0, findex = 0;
    double g0;
    if (takeE(enow, fnow)) {
        g0 = enow;
        if (++eindex < elen)
            enow = e[eindex];
    } else {
        g0 = fnow;
        if (++findex < flen)
            fnow = f[findex];
    }
    double Qnew, q;
    if ((eindex < elen) && ((findex >= flen) || takeE(enow, fnow))) {
        FastTwoSum(enow, g0, Qnew, q);
        if (++eindex < elen)
            enow = e[eindex];
    } else {
        FastTwoSum(fnow, g0, Qnew, q);
        if (++findex < flen)
            fnow = f[findex];
    }
    double Q = Qnew;
    for (int count = 2; count < elen + flen; count++) {
        double R, hh;
        if ((eindex < elen) && ((findex >= flen) || takeE(enow, fnow))) {
            FastTwoSum(enow, q, R, hh);
            if (++eindex < elen)
                enow = e[eindex];
        } else {
            FastTwoSum(fnow, q, R, hh);
            if (++findex < flen)
                fnow = f[findex];
        }
        emit(hh);
        TwoSum(Q, R, Qnew, q);
        Q = Qnew;
    }
    qOut = q;
    QOut = Q;
}

}  // namespace

int linear_expansion_sum(int elen, const double* e, int flen, const double* f, double* h)
{
    int hindex = 0;
    double q, Q;
    linearSweep(elen, e, flen, f, [&](double hh) { h[hindex++] = hh; }, q, Q);
    h[hindex] = q;
    h[hindex + 1] = Q;
    return hindex + 2;
}

int linear_expansion_sum_zeroelim(int elen, const double* e, int flen, const double* f, double* h)
{
    int hindex = 0;
    double q, Q;
    linearSweep(
        elen, e, flen, f,
        [&](double hh) {
            if (hh != 0.0)
                h[hindex++] = hh;
        },
        q, Q);
    if (q != 0.0)
        h[hindex++] = q;
    if ((Q != 0.0) || (hindex == 0))
        h[hindex++] = Q;
    return hindex;
}

int scale_expansion(int elen, const double* e, double b, double* h)
{
    ensureInit();
    double bhi, blo, Q;
    Split(b, bhi, blo);
    TwoProductPresplit(e[0], b, bhi, blo, Q, h[0]);
    int hindex = 1;
    for (int eindex = 1; eindex < elen; eindex++) {
        double product1, product0, sum;
        TwoProductPresplit(e[eindex], b, bhi, blo, product1, product0);
        TwoSum(Q, product0, sum, h[hindex]);
        hindex++;
        TwoSum(product1, sum, Q, h[hindex]);
        hindex++;
    }
    h[hindex] = Q;
    return elen + elen;
}

int scale_expansion_zeroelim(int elen, const double* e, double b, double* h)
{
    ensureInit();
    double bhi, blo, Q, hh;
    Split(b, bhi, blo);
    TwoProductPresplit(e[0], b, bhi, blo, Q, hh);
    int hindex = 0;
    if (hh != 0.0)
        h[hindex++] = hh;
    for (int eindex = 1; eindex < elen; eindex++) {
        double product1, product0, sum;
        TwoProductPresplit(e[eindex], b, bhi, blo, product1, product0);
        TwoSum(Q, product0, sum, hh);
        if (hh != 0.0)
            h[hindex++] = hh;
        FastTwoSum(product1, sum, Q, hh);
        if (hh != 0.0)
            h[hindex++] = hh;
    }
    if ((Q != 0.0) || (hindex == 0))
        h[hindex++] = Q;
    return hindex;
}

int compress(int elen, const double* e, double* h)
{
    int bottom = elen - 1;
    double Q = e[bottom];
    for (int eindex = elen - 2; eindex >= 0; eindex--) {
        double Qnew, q;
        FastTwoSum(Q, e[eindex], Qnew, q);
        if (q != 0.0) {
            h[bottom--] = Qnew;
            Q = q;
        } else {
            Q = Qnew;
        }
    }
    int top = 0;
    for (int hindex = bottom + 1; hindex < elen; hindex++) {
        double Qnew, q;
        FastTwoSum(h[hindex], Q, Qnew, q);
        if (q != 0.0)
            h[top++] = q;
        Q = Qnew;
    }
    h[top] = Q;
    return top + 1;
}

double estimate(int elen, const double* e)
{
    double Q = e[0];
    for (int eindex = 1; eindex < elen; eindex++)
        Q += e[eindex];
    return Q;
}

// ---------------------------------------------------------------------------
// orient2d

double orient2dfast(const double* pa, const double* pb, const double* pc)
{
    const double acx = pa[0] - pc[0];
    const double bcx = pb[0] - pc[0];
    const double acy = pa[1] - pc[1];
    const double bcy = pb[1] - pc[1];
    return acx * bcy - acy * bcx;
}

double orient2dexact(const double* pa, const double* pb, const double* pc)
{
    ensureInit();
    double aterms[4], bterms[4], cterms[4];
    CrossDiff(pa[0], pb[1], pa[0], pc[1], aterms);
    CrossDiff(pb[0], pc[1], pb[0], pa[1], bterms);
    CrossDiff(pc[0], pa[1], pc[0], pb[1], cterms);

    double v[8], w[12];
    const int vlength = fast_expansion_sum_zeroelim(4, aterms, 4, bterms, v);
    const int wlength = fast_expansion_sum_zeroelim(vlength, v, 4, cterms, w);
    return w[wlength - 1];
}

double orient2dslow(const double* pa, const double* pb, const double* pc)
{
    ensureInit();
    double acx, acy, bcx, bcy, acxtail, acytail, bcxtail, bcytail;
    TwoDiff(pa[0], pc[0], acx, acxtail);
    TwoDiff(pa[1], pc[1], acy, acytail);
    TwoDiff(pb[0], pc[0], bcx, bcxtail);
    TwoDiff(pb[1], pc[1], bcy, bcytail);

    double axby[8], bxay[8];
    TwoTwoProduct(acx, acxtail, bcy, bcytail, axby);
    TwoTwoProduct(bcx, bcxtail, -acy, -acytail, bxay);

    double deter[16];
    const int deterlen = fast_expansion_sum_zeroelim(8, axby, 8, bxay, deter);
    return deter[deterlen - 1];
}

double orient2dadapt(const double* pa, const double* pb, const double* pc, double detsum)
{
    ensureInit();
    const double acx = pa[0] - pc[0];
    const double bcx = pb[0] - pc[0];
    const double acy = pa[1] - pc[1];
    const double bcy = pb[1] - pc[1];

    double detleft, detlefttail, detright, detrighttail;
    TwoProduct(acx, bcy, detleft, detlefttail);
    TwoProduct(acy, bcx, detright, detrighttail);

    double B[4];
    TwoTwoDiff(detleft, detlefttail, detright, detrighttail, B);

    double det = estimate(4, B);
    double errbound = s_ccwerrboundB * detsum;
    if ((det >= errbound) || (-det >= errbound))
        return det;

    double acxtail, bcxtail, acytail, bcytail;
    TwoDiffTail(pa[0], pc[0], acx, acxtail);
    TwoDiffTail(pb[0], pc[0], bcx, bcxtail);
    TwoDiffTail(pa[1], pc[1], acy, acytail);
    TwoDiffTail(pb[1], pc[1], bcy, bcytail);

    if ((acxtail == 0.0) && (acytail == 0.0) && (bcxtail == 0.0) && (bcytail == 0.0))
        return det;

    errbound = s_ccwerrboundC * detsum + s_resulterrbound * Absolute(det);
    det += (acx * bcytail + bcy * acxtail) - (acy * bcxtail + bcx * acytail);
    if ((det >= errbound) || (-det >= errbound))
        return det;

    double u[4], C1[8], C2[12], D[16];
    CrossDiff(acxtail, bcy, acytail, bcx, u);
    const int C1length = fast_expansion_sum_zeroelim(4, B, 4, u, C1);

    CrossDiff(acx, bcytail, acy, bcxtail, u);
    const int C2length = fast_expansion_sum_zeroelim(C1length, C1, 4, u, C2);

    CrossDiff(acxtail, bcytail, acytail, bcxtail, u);
    const int Dlength = fast_expansion_sum_zeroelim(C2length, C2, 4, u, D);

    return D[Dlength - 1];
}

double orient2d(const double* pa, const double* pb, const double* pc)
{
    ensureInit();
    const double detleft = (pa[0] - pc[0]) * (pb[1] - pc[1]);
    const double detright = (pa[1] - pc[1]) * (pb[0] - pc[0]);
    const double det = detleft - detright;

    double detsum;
    if (detleft > 0.0) {
        if (detright <= 0.0)
            return det;
        detsum = detleft + detright;
    } else if (detleft < 0.0) {
        if (detright >= 0.0)
            return det;
        detsum = -detleft - detright;
    } else {
        return det;
    }

    // Accepts at the bound itself, unlike the first stage of the other tests.
    const double errbound = s_ccwerrboundA * detsum;
    if ((det >= errbound) || (-det >= errbound))
        return det;

    return orient2dadapt(pa, pb, pc, detsum);
}

// ---------------------------------------------------------------------------
// orient3d

double orient3dfast(const double* pa, const double* pb, const double* pc, const double* pd)
{
    const double adx = pa[0] - pd[0];
    const double bdx = pb[0] - pd[0];
    const double cdx = pc[0] - pd[0];
    const double ady = pa[1] - pd[1];
    const double bdy = pb[1] - pd[1];
    const double cdy = pc[1] - pd[1];
    const double adz = pa[2] - pd[2];
    const double bdz = pb[2] - pd[2];
    const double cdz = pc[2] - pd[2];

    return adx * (bdy * cdz - bdz * cdy) + bdx * (cdy * adz - cdz * ady)
           + cdx * (ady * bdz - adz * bdy);
}

double orient3dexact(const double* pa, const double* pb, const double* pc, const double* pd)
{
    ensureInit();
    double ab[4], bc[4], cd[4], da[4], ac[4], bd[4];
    CrossDiff(pa[0], pb[1], pb[0], pa[1], ab);
    CrossDiff(pb[0], pc[1], pc[0], pb[1], bc);
    CrossDiff(pc[0], pd[1], pd[0], pc[1], cd);
    CrossDiff(pd[0], pa[1], pa[0], pd[1], da);
    CrossDiff(pa[0], pc[1], pc[0], pa[1], ac);
    CrossDiff(pb[0], pd[1], pd[0], pb[1], bd);

    double temp8[8];
    double abc[12], bcd[12], cda[12], dab[12];
    int templen = fast_expansion_sum_zeroelim(4, cd, 4, da, temp8);
    const int cdalen = fast_expansion_sum_zeroelim(templen, temp8, 4, ac, cda);
    templen = fast_expansion_sum_zeroelim(4, da, 4, ab, temp8);
    const int dablen = fast_expansion_sum_zeroelim(templen, temp8, 4, bd, dab);
    for (int i = 0; i < 4; i++) {
        bd[i] = -bd[i];
        ac[i] = -ac[i];
    }
    templen = fast_expansion_sum_zeroelim(4, ab, 4, bc, temp8);
    const int abclen = fast_expansion_sum_zeroelim(templen, temp8, 4, ac, abc);
    templen = fast_expansion_sum_zeroelim(4, bc, 4, cd, temp8);
    const int bcdlen = fast_expansion_sum_zeroelim(templen, temp8, 4, bd, bcd);

    double adet[24], bdet[24], cdet[24], ddet[24];
    const int alen = scale_expansion_zeroelim(bcdlen, bcd, pa[2], adet);
    const int blen = scale_expansion_zeroelim(cdalen, cda, -pb[2], bdet);
    const int clen = scale_expansion_zeroelim(dablen, dab, pc[2], cdet);
    const int dlen = scale_expansion_zeroelim(abclen, abc, -pd[2], ddet);

    double abdet[48], cddet[48], deter[96];
    const int ablen = fast_expansion_sum_zeroelim(alen, adet, blen, bdet, abdet);
    const int cdlen = fast_expansion_sum_zeroelim(clen, cdet, dlen, ddet, cddet);
    const int deterlen = fast_expansion_sum_zeroelim(ablen, abdet, cdlen, cddet, deter);
    return deter[deterlen - 1];
}

double orient3dslow(const double* pa, const double* pb, const double* pc, const double* pd)
{
    ensureInit();
    double adx, ady, adz, bdx, bdy, bdz, cdx, cdy, cdz;
    double adxtail, adytail, adztail, bdxtail, bdytail, bdztail, cdxtail, cdytail, cdztail;
    TwoDiff(pa[0], pd[0], adx, adxtail);
    TwoDiff(pa[1], pd[1], ady, adytail);
    TwoDiff(pa[2], pd[2], adz, adztail);
    TwoDiff(pb[0], pd[0], bdx, bdxtail);
    TwoDiff(pb[1], pd[1], bdy, bdytail);
    TwoDiff(pb[2], pd[2], bdz, bdztail);
    TwoDiff(pc[0], pd[0], cdx, cdxtail);
    TwoDiff(pc[1], pd[1], cdy, cdytail);
    TwoDiff(pc[2], pd[2], cdz, cdztail);

    double axby[8], bxcy[8], axcy[8], bxay[8], cxby[8], cxay[8];
    TwoTwoProduct(adx, adxtail, bdy, bdytail, axby);
    TwoTwoProduct(bdx, bdxtail, -ady, -adytail, bxay);
    TwoTwoProduct(bdx, bdxtail, cdy, cdytail, bxcy);
    TwoTwoProduct(cdx, cdxtail, -bdy, -bdytail, cxby);
    TwoTwoProduct(cdx, cdxtail, ady, adytail, cxay);
    TwoTwoProduct(adx, adxtail, -cdy, -cdytail, axcy);

    double temp16[16], temp32[32], temp32t[32];
    double adet[64], bdet[64], cdet[64];

    int temp16len = fast_expansion_sum_zeroelim(8, bxcy, 8, cxby, temp16);
    int temp32len = scale_expansion_zeroelim(temp16len, temp16, adz, temp32);
    int temp32tlen = scale_expansion_zeroelim(temp16len, temp16, adztail, temp32t);
    const int alen = fast_expansion_sum_zeroelim(temp32len, temp32, temp32tlen, temp32t, adet);

    temp16len = fast_expansion_sum_zeroelim(8, cxay, 8, axcy, temp16);
    temp32len = scale_expansion_zeroelim(temp16len, temp16, bdz, temp32);
    temp32tlen = scale_expansion_zeroelim(temp16len, temp16, bdztail, temp32t);
    const int blen = fast_expansion_sum_zeroelim(temp32len, temp32, temp32tlen, temp32t, bdet);

    temp16len = fast_expansion_sum_zeroelim(8, axby, 8, bxay, temp16);
    temp32len = scale_expansion_zeroelim(temp16len, temp16, cdz, temp32);
    temp32tlen = scale_expansion_zeroelim(temp16len, temp16, cdztail, temp32t);
    const int clen = fast_expansion_sum_zeroelim(temp32len, temp32, temp32tlen, temp32t, cdet);

    double abdet[128], deter[192];
    const int ablen = fast_expansion_sum_zeroelim(alen, adet, blen, bdet, abdet);
    const int deterlen = fast_expansion_sum_zeroelim(ablen, abdet, clen, cdet, deter);
    return deter[deterlen - 1];
}

namespace {

// First-order tail terms of one 2x2 minor: xtail*y - ytail*x for the pair of
// a point's tails against another point's rounded differences, in 1, 2 or 4
// components depending on which tails are zero. Returns the length.
int tailCross(double xtail, double ytail, double y, double x, double* h)
{
    if (xtail == 0.0) {
        if (ytail == 0.0) {
            h[0] = 0.0;
            return 1;
        }
        TwoProduct(-ytail, x, h[1], h[0]);
        return 2;
    }
    if (ytail == 0.0) {
        TwoProduct(xtail, y, h[1], h[0]);
        return 2;
    }
    CrossDiff(xtail, y, ytail, x, h);
    return 4;
}

}  // namespace

double orient3dadapt(const double* pa, const double* pb, const double* pc, const double* pd,
                     double permanent)
{
    ensureInit();
    const double adx = pa[0] - pd[0];
    const double bdx = pb[0] - pd[0];
    const double cdx = pc[0] - pd[0];
    const double ady = pa[1] - pd[1];
    const double bdy = pb[1] - pd[1];
    const double cdy = pc[1] - pd[1];
    const double adz = pa[2] - pd[2];
    const double bdz = pb[2] - pd[2];
    const double cdz = pc[2] - pd[2];

    double bc[4], ca[4], ab[4];
    double adet[8], bdet[8], cdet[8], abdet[16];
    double fin1[192], fin2[192];

    CrossDiff(bdx, cdy, cdx, bdy, bc);
    const int alen = scale_expansion_zeroelim(4, bc, adz, adet);
    CrossDiff(cdx, ady, adx, cdy, ca);
    const int blen = scale_expansion_zeroelim(4, ca, bdz, bdet);
    CrossDiff(adx, bdy, bdx, ady, ab);
    const int clen = scale_expansion_zeroelim(4, ab, cdz, cdet);

    const int ablen = fast_expansion_sum_zeroelim(alen, adet, blen, bdet, abdet);
    int finlength = fast_expansion_sum_zeroelim(ablen, abdet, clen, cdet, fin1);

    double det = estimate(finlength, fin1);
    double errbound = s_o3derrboundB * permanent;
    if ((det >= errbound) || (-det >= errbound))
        return det;

    double adxtail, bdxtail, cdxtail, adytail, bdytail, cdytail, adztail, bdztail, cdztail;
    TwoDiffTail(pa[0], pd[0], adx, adxtail);
    TwoDiffTail(pb[0], pd[0], bdx, bdxtail);
    TwoDiffTail(pc[0], pd[0], cdx, cdxtail);
    TwoDiffTail(pa[1], pd[1], ady, adytail);
    TwoDiffTail(pb[1], pd[1], bdy, bdytail);
    TwoDiffTail(pc[1], pd[1], cdy, cdytail);
    TwoDiffTail(pa[2], pd[2], adz, adztail);
    TwoDiffTail(pb[2], pd[2], bdz, bdztail);
    TwoDiffTail(pc[2], pd[2], cdz, cdztail);

    if ((adxtail == 0.0) && (bdxtail == 0.0) && (cdxtail == 0.0) && (adytail == 0.0)
        && (bdytail == 0.0) && (cdytail == 0.0) && (adztail == 0.0) && (bdztail == 0.0)
        && (cdztail == 0.0))
        return det;

    errbound = s_o3derrboundC * permanent + s_resulterrbound * Absolute(det);
    det += (adz * ((bdx * cdytail + cdy * bdxtail) - (bdy * cdxtail + cdx * bdytail))
            + adztail * (bdx * cdy - bdy * cdx))
           + (bdz * ((cdx * adytail + ady * cdxtail) - (cdy * adxtail + adx * cdytail))
              + bdztail * (cdx * ady - cdy * adx))
           + (cdz * ((adx * bdytail + bdy * adxtail) - (ady * bdxtail + bdx * adytail))
              + cdztail * (adx * bdy - ady * bdx));
    if ((det >= errbound) || (-det >= errbound))
        return det;

    double* finnow = fin1;
    double* finother = fin2;

    // First-order tails of the three 2x2 minors, by the point whose tails
    // they carry: at_b is a's share of ab, at_c its share of ca, and so on.
    double at_b[4], at_c[4], bt_c[4], bt_a[4], ct_a[4], ct_b[4];
    const int at_blen = tailCross(adxtail, adytail, bdy, bdx, at_b);
    const int at_clen = tailCross(adytail, adxtail, cdx, cdy, at_c);
    const int bt_clen = tailCross(bdxtail, bdytail, cdy, cdx, bt_c);
    const int bt_alen = tailCross(bdytail, bdxtail, adx, ady, bt_a);
    const int ct_alen = tailCross(cdxtail, cdytail, ady, adx, ct_a);
    const int ct_blen = tailCross(cdytail, cdxtail, bdx, bdy, ct_b);

    double bct[8], cat[8], abt[8];
    double u[4], v[12], w[16];

    const int bctlen = fast_expansion_sum_zeroelim(bt_clen, bt_c, ct_blen, ct_b, bct);
    int wlength = scale_expansion_zeroelim(bctlen, bct, adz, w);
    accumulate(finlength, finnow, finother, wlength, w);

    const int catlen = fast_expansion_sum_zeroelim(ct_alen, ct_a, at_clen, at_c, cat);
    wlength = scale_expansion_zeroelim(catlen, cat, bdz, w);
    accumulate(finlength, finnow, finother, wlength, w);

    const int abtlen = fast_expansion_sum_zeroelim(at_blen, at_b, bt_alen, bt_a, abt);
    wlength = scale_expansion_zeroelim(abtlen, abt, cdz, w);
    accumulate(finlength, finnow, finother, wlength, w);

    if (adztail != 0.0) {
        const int vlength = scale_expansion_zeroelim(4, bc, adztail, v);
        accumulate(finlength, finnow, finother, vlength, v);
    }
    if (bdztail != 0.0) {
        const int vlength = scale_expansion_zeroelim(4, ca, bdztail, v);
        accumulate(finlength, finnow, finother, vlength, v);
    }
    if (cdztail != 0.0) {
        const int vlength = scale_expansion_zeroelim(4, ab, cdztail, v);
        accumulate(finlength, finnow, finother, vlength, v);
    }

    // Second- and third-order products of tails: xtail * ytail * (z + ztail).
    auto addTailProduct = [&](double xt, double yt, double z, double zt) {
        double p1, p0;
        TwoProduct(xt, yt, p1, p0);
        TwoOneProduct(p1, p0, z, u[3], u[2], u[1], u[0]);
        accumulate(finlength, finnow, finother, 4, u);
        if (zt != 0.0) {
            TwoOneProduct(p1, p0, zt, u[3], u[2], u[1], u[0]);
            accumulate(finlength, finnow, finother, 4, u);
        }
    };
    if (adxtail != 0.0) {
        if (bdytail != 0.0)
            addTailProduct(adxtail, bdytail, cdz, cdztail);
        if (cdytail != 0.0)
            addTailProduct(-adxtail, cdytail, bdz, bdztail);
    }
    if (bdxtail != 0.0) {
        if (cdytail != 0.0)
            addTailProduct(bdxtail, cdytail, adz, adztail);
        if (adytail != 0.0)
            addTailProduct(-bdxtail, adytail, cdz, cdztail);
    }
    if (cdxtail != 0.0) {
        if (adytail != 0.0)
            addTailProduct(cdxtail, adytail, bdz, bdztail);
        if (bdytail != 0.0)
            addTailProduct(-cdxtail, bdytail, adz, adztail);
    }

    if (adztail != 0.0) {
        wlength = scale_expansion_zeroelim(bctlen, bct, adztail, w);
        accumulate(finlength, finnow, finother, wlength, w);
    }
    if (bdztail != 0.0) {
        wlength = scale_expansion_zeroelim(catlen, cat, bdztail, w);
        accumulate(finlength, finnow, finother, wlength, w);
    }
    if (cdztail != 0.0) {
        wlength = scale_expansion_zeroelim(abtlen, abt, cdztail, w);
        accumulate(finlength, finnow, finother, wlength, w);
    }

    return finnow[finlength - 1];
}

double orient3d(const double* pa, const double* pb, const double* pc, const double* pd)
{
    ensureInit();
    const double adx = pa[0] - pd[0];
    const double bdx = pb[0] - pd[0];
    const double cdx = pc[0] - pd[0];
    const double ady = pa[1] - pd[1];
    const double bdy = pb[1] - pd[1];
    const double cdy = pc[1] - pd[1];
    const double adz = pa[2] - pd[2];
    const double bdz = pb[2] - pd[2];
    const double cdz = pc[2] - pd[2];

    const double bdxcdy = bdx * cdy;
    const double cdxbdy = cdx * bdy;
    const double cdxady = cdx * ady;
    const double adxcdy = adx * cdy;
    const double adxbdy = adx * bdy;
    const double bdxady = bdx * ady;

    const double det = adz * (bdxcdy - cdxbdy) + bdz * (cdxady - adxcdy) + cdz * (adxbdy - bdxady);

    const double permanent = (Absolute(bdxcdy) + Absolute(cdxbdy)) * Absolute(adz)
                             + (Absolute(cdxady) + Absolute(adxcdy)) * Absolute(bdz)
                             + (Absolute(adxbdy) + Absolute(bdxady)) * Absolute(cdz);
    const double errbound = s_o3derrboundA * permanent;
    if ((det > errbound) || (-det > errbound))
        return det;

    return orient3dadapt(pa, pb, pc, pd, permanent);
}

}  // namespace px::predicates
