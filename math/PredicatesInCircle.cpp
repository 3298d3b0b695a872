#include "math/Predicates.h"

#include "math/PredicatesArith.h"

// The in-circle test. Compiled with -ffp-contract=off and without fast-math
// (see math/CMakeLists.txt).

namespace px::predicates {

using namespace detail;

namespace {

// m * (x*x + y*y), negated when negate is set; m has at most 12 components,
// out room for 96.
int scaleByLift(int mlen, const double* m, double x, double y, bool negate, double* out)
{
    double det24x[24], det24y[24], det48x[48], det48y[48];
    int xlen = scale_expansion_zeroelim(mlen, m, x, det24x);
    xlen = scale_expansion_zeroelim(xlen, det24x, negate ? -x : x, det48x);
    int ylen = scale_expansion_zeroelim(mlen, m, y, det24y);
    ylen = scale_expansion_zeroelim(ylen, det24y, negate ? -y : y, det48y);
    return fast_expansion_sum_zeroelim(xlen, det48x, ylen, det48y, out);
}

}  // namespace

double incirclefast(const double* pa, const double* pb, const double* pc, const double* pd)
{
    const double adx = pa[0] - pd[0];
    const double ady = pa[1] - pd[1];
    const double bdx = pb[0] - pd[0];
    const double bdy = pb[1] - pd[1];
    const double cdx = pc[0] - pd[0];
    const double cdy = pc[1] - pd[1];

    const double abdet = adx * bdy - bdx * ady;
    const double bcdet = bdx * cdy - cdx * bdy;
    const double cadet = cdx * ady - adx * cdy;
    const double alift = adx * adx + ady * ady;
    const double blift = bdx * bdx + bdy * bdy;
    const double clift = cdx * cdx + cdy * cdy;

    return alift * bcdet + blift * cadet + clift * abdet;
}

double incircleexact(const double* pa, const double* pb, const double* pc, const double* pd)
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

    double adet[96], bdet[96], cdet[96], ddet[96];
    const int alen = scaleByLift(bcdlen, bcd, pa[0], pa[1], false, adet);
    const int blen = scaleByLift(cdalen, cda, pb[0], pb[1], true, bdet);
    const int clen = scaleByLift(dablen, dab, pc[0], pc[1], false, cdet);
    const int dlen = scaleByLift(abclen, abc, pd[0], pd[1], true, ddet);

    double abdet[192], cddet[192], deter[384];
    const int ablen = fast_expansion_sum_zeroelim(alen, adet, blen, bdet, abdet);
    const int cdlen = fast_expansion_sum_zeroelim(clen, cdet, dlen, ddet, cddet);
    const int deterlen = fast_expansion_sum_zeroelim(ablen, abdet, cdlen, cddet, deter);
    return deter[deterlen - 1];
}

double incircleslow(const double* pa, const double* pb, const double* pc, const double* pd)
{
    ensureInit();
    double adx, bdx, cdx, ady, bdy, cdy;
    double adxtail, bdxtail, cdxtail, adytail, bdytail, cdytail;
    TwoDiff(pa[0], pd[0], adx, adxtail);
    TwoDiff(pa[1], pd[1], ady, adytail);
    TwoDiff(pb[0], pd[0], bdx, bdxtail);
    TwoDiff(pb[1], pd[1], bdy, bdytail);
    TwoDiff(pc[0], pd[0], cdx, cdxtail);
    TwoDiff(pc[1], pd[1], cdy, cdytail);

    double axby[8], bxcy[8], axcy[8], bxay[8], cxby[8], cxay[8];
    TwoTwoProduct(adx, adxtail, bdy, bdytail, axby);
    TwoTwoProduct(bdx, bdxtail, -ady, -adytail, bxay);
    TwoTwoProduct(bdx, bdxtail, cdy, cdytail, bxcy);
    TwoTwoProduct(cdx, cdxtail, -bdy, -bdytail, cxby);
    TwoTwoProduct(cdx, cdxtail, ady, adytail, cxay);
    TwoTwoProduct(adx, adxtail, -cdy, -cdytail, axcy);

    double temp16[16];
    double work[24 * 16], x2[192], y2[192];
    double adet[384], bdet[384], cdet[384];

    int temp16len = fast_expansion_sum_zeroelim(8, bxcy, 8, cxby, temp16);
    int x2len = scaleBySquare(temp16len, temp16, adx, adxtail, work, x2);
    int y2len = scaleBySquare(temp16len, temp16, ady, adytail, work, y2);
    const int alen = fast_expansion_sum_zeroelim(x2len, x2, y2len, y2, adet);

    temp16len = fast_expansion_sum_zeroelim(8, cxay, 8, axcy, temp16);
    x2len = scaleBySquare(temp16len, temp16, bdx, bdxtail, work, x2);
    y2len = scaleBySquare(temp16len, temp16, bdy, bdytail, work, y2);
    const int blen = fast_expansion_sum_zeroelim(x2len, x2, y2len, y2, bdet);

    temp16len = fast_expansion_sum_zeroelim(8, axby, 8, bxay, temp16);
    x2len = scaleBySquare(temp16len, temp16, cdx, cdxtail, work, x2);
    y2len = scaleBySquare(temp16len, temp16, cdy, cdytail, work, y2);
    const int clen = fast_expansion_sum_zeroelim(x2len, x2, y2len, y2, cdet);

    double abdet[768], deter[1152];
    const int ablen = fast_expansion_sum_zeroelim(alen, adet, blen, bdet, abdet);
    const int deterlen = fast_expansion_sum_zeroelim(ablen, abdet, clen, cdet, deter);
    return deter[deterlen - 1];
}

namespace {

// First-order tail terms of the 2x2 minor of points p and q (p's and q's
// rounded differences x, y with their tails xt, yt):
// t = pxt*qy + px*qyt - qxt*py - qx*pyt, in up to 8 components, and the
// second-order part tt = pxt*qyt - qxt*pyt in 4.
void tailMinor(double px, double pxt, double py, double pyt, double qx, double qxt, double qy,
               double qyt, double* t, int& tlen, double* tt)
{
    double ti1, ti0, tj1, tj0, u[4], v[4];
    TwoProduct(pxt, qy, ti1, ti0);
    TwoProduct(px, qyt, tj1, tj0);
    TwoTwoSum(ti1, ti0, tj1, tj0, u[3], u[2], u[1], u[0]);
    TwoProduct(qxt, -py, ti1, ti0);
    TwoProduct(qx, -pyt, tj1, tj0);
    TwoTwoSum(ti1, ti0, tj1, tj0, v[3], v[2], v[1], v[0]);
    tlen = fast_expansion_sum_zeroelim(4, u, 4, v, t);

    CrossDiff(pxt, qyt, qxt, pyt, tt);
}

}  // namespace

double incircleadapt(const double* pa, const double* pb, const double* pc, const double* pd,
                     double permanent)
{
    ensureInit();
    const double adx = pa[0] - pd[0];
    const double bdx = pb[0] - pd[0];
    const double cdx = pc[0] - pd[0];
    const double ady = pa[1] - pd[1];
    const double bdy = pb[1] - pd[1];
    const double cdy = pc[1] - pd[1];

    double bc[4], ca[4], ab[4];
    double adet[32], bdet[32], cdet[32], abdet[64];
    double fin1[1152], fin2[1152];

    // Stage 2: the exact determinant of the rounded differences.
    auto liftedMinor = [](const double* m, double x, double y, double* out) {
        double xm[8], xxm[16], ym[8], yym[16];
        const int xmlen = scale_expansion_zeroelim(4, m, x, xm);
        const int xxmlen = scale_expansion_zeroelim(xmlen, xm, x, xxm);
        const int ymlen = scale_expansion_zeroelim(4, m, y, ym);
        const int yymlen = scale_expansion_zeroelim(ymlen, ym, y, yym);
        return fast_expansion_sum_zeroelim(xxmlen, xxm, yymlen, yym, out);
    };
    CrossDiff(bdx, cdy, cdx, bdy, bc);
    const int alen = liftedMinor(bc, adx, ady, adet);
    CrossDiff(cdx, ady, adx, cdy, ca);
    const int blen = liftedMinor(ca, bdx, bdy, bdet);
    CrossDiff(adx, bdy, bdx, ady, ab);
    const int clen = liftedMinor(ab, cdx, cdy, cdet);

    const int ablen = fast_expansion_sum_zeroelim(alen, adet, blen, bdet, abdet);
    int finlength = fast_expansion_sum_zeroelim(ablen, abdet, clen, cdet, fin1);

    double det = estimate(finlength, fin1);
    double errbound = s_iccerrboundB * permanent;
    if ((det >= errbound) || (-det >= errbound))
        return det;

    double adxtail, bdxtail, cdxtail, adytail, bdytail, cdytail;
    TwoDiffTail(pa[0], pd[0], adx, adxtail);
    TwoDiffTail(pa[1], pd[1], ady, adytail);
    TwoDiffTail(pb[0], pd[0], bdx, bdxtail);
    TwoDiffTail(pb[1], pd[1], bdy, bdytail);
    TwoDiffTail(pc[0], pd[0], cdx, cdxtail);
    TwoDiffTail(pc[1], pd[1], cdy, cdytail);
    if ((adxtail == 0.0) && (bdxtail == 0.0) && (cdxtail == 0.0) && (adytail == 0.0)
        && (bdytail == 0.0) && (cdytail == 0.0))
        return det;

    // Stage 4: the first-order terms of the difference errors.
    errbound = s_iccerrboundC * permanent + s_resulterrbound * Absolute(det);
    det += ((adx * adx + ady * ady) * ((bdx * cdytail + cdy * bdxtail) - (bdy * cdxtail + cdx * bdytail))
            + 2.0 * (adx * adxtail + ady * adytail) * (bdx * cdy - bdy * cdx))
           + ((bdx * bdx + bdy * bdy) * ((cdx * adytail + ady * cdxtail) - (cdy * adxtail + adx * cdytail))
              + 2.0 * (bdx * bdxtail + bdy * bdytail) * (cdx * ady - cdy * adx))
           + ((cdx * cdx + cdy * cdy) * ((adx * bdytail + bdy * adxtail) - (ady * bdxtail + bdx * adytail))
              + 2.0 * (cdx * cdxtail + cdy * cdytail) * (adx * bdy - ady * bdx));
    if ((det >= errbound) || (-det >= errbound))
        return det;

    // Stage 5: every remaining term, exactly.
    double* finnow = fin1;
    double* finother = fin2;

    double aa[4] = {}, bb[4] = {}, cc[4] = {};
    auto liftOf = [](double x, double y, double* h) {
        double xx1, xx0, yy1, yy0;
        Square(x, xx1, xx0);
        Square(y, yy1, yy0);
        TwoTwoSum(xx1, xx0, yy1, yy0, h[3], h[2], h[1], h[0]);
    };
    if ((bdxtail != 0.0) || (bdytail != 0.0) || (cdxtail != 0.0) || (cdytail != 0.0))
        liftOf(adx, ady, aa);
    if ((cdxtail != 0.0) || (cdytail != 0.0) || (adxtail != 0.0) || (adytail != 0.0))
        liftOf(bdx, bdy, bb);
    if ((adxtail != 0.0) || (adytail != 0.0) || (bdxtail != 0.0) || (bdytail != 0.0))
        liftOf(cdx, cdy, cc);

    // First order in one tail: tail * (minor * 2d + lift1 * f1 + lift2 * f2);
    // keeps minor * tail for the higher orders.
    double temp8[8], temp16a[16], temp16b[16], temp16c[16];
    double temp32a[32], temp32b[32], temp48[48], temp64[64];
    auto firstOrder = [&](double tail, const double* minor, double twoD, const double* lift1,
                          double f1, const double* lift2, double f2, double* minorTail) {
        double l1t[8], l2t[8];
        const int mtlen = scale_expansion_zeroelim(4, minor, tail, minorTail);
        const int temp16alen = scale_expansion_zeroelim(mtlen, minorTail, twoD, temp16a);
        const int l1tlen = scale_expansion_zeroelim(4, lift1, tail, l1t);
        const int temp16blen = scale_expansion_zeroelim(l1tlen, l1t, f1, temp16b);
        const int l2tlen = scale_expansion_zeroelim(4, lift2, tail, l2t);
        const int temp16clen = scale_expansion_zeroelim(l2tlen, l2t, f2, temp16c);
        const int temp32alen = fast_expansion_sum_zeroelim(temp16alen, temp16a, temp16blen, temp16b, temp32a);
        const int temp48len = fast_expansion_sum_zeroelim(temp16clen, temp16c, temp32alen, temp32a, temp48);
        accumulate(finlength, finnow, finother, temp48len, temp48);
        return mtlen;
    };

    double axtbc[8], aytbc[8], bxtca[8], bytca[8], cxtab[8], cytab[8];
    int axtbclen = 0, aytbclen = 0, bxtcalen = 0, bytcalen = 0, cxtablen = 0, cytablen = 0;
    if (adxtail != 0.0)
        axtbclen = firstOrder(adxtail, bc, 2.0 * adx, cc, bdy, bb, -cdy, axtbc);
    if (adytail != 0.0)
        aytbclen = firstOrder(adytail, bc, 2.0 * ady, bb, cdx, cc, -bdx, aytbc);
    if (bdxtail != 0.0)
        bxtcalen = firstOrder(bdxtail, ca, 2.0 * bdx, aa, cdy, cc, -ady, bxtca);
    if (bdytail != 0.0)
        bytcalen = firstOrder(bdytail, ca, 2.0 * bdy, cc, adx, aa, -cdx, bytca);
    if (cdxtail != 0.0)
        cxtablen = firstOrder(cdxtail, ab, 2.0 * cdx, bb, ady, aa, -bdy, cxtab);
    if (cdytail != 0.0)
        cytablen = firstOrder(cdytail, ab, 2.0 * cdy, aa, bdx, bb, -adx, cytab);

    // tail * tail2 * lift, a second-order cross term.
    auto crossTerm = [&](const double* lift, double tail, double tail2) {
        const int temp8len = scale_expansion_zeroelim(4, lift, tail, temp8);
        const int temp16alen = scale_expansion_zeroelim(temp8len, temp8, tail2, temp16a);
        accumulate(finlength, finnow, finother, temp16alen, temp16a);
    };

    // Higher orders in one point's tail against the tail terms t, tt of the
    // opposite minor: tail^2 * minor + 2d * tail * t + tail^2 * t
    // + (2d * tail + tail^2) * tt, the cross terms between them.
    auto higherOrder = [&](double tail, double twoD, const double* minorTail, int mtlen,
                           const double* t, int tlen, const double* tt, int ttlen, auto&& cross) {
        double tailt[16], tailtt[8];
        int temp16alen = scale_expansion_zeroelim(mtlen, minorTail, tail, temp16a);
        const int tailtlen = scale_expansion_zeroelim(tlen, t, tail, tailt);
        int temp32alen = scale_expansion_zeroelim(tailtlen, tailt, twoD, temp32a);
        const int temp48len = fast_expansion_sum_zeroelim(temp16alen, temp16a, temp32alen, temp32a, temp48);
        accumulate(finlength, finnow, finother, temp48len, temp48);

        cross();

        temp32alen = scale_expansion_zeroelim(tailtlen, tailt, tail, temp32a);
        const int tailttlen = scale_expansion_zeroelim(ttlen, tt, tail, tailtt);
        temp16alen = scale_expansion_zeroelim(tailttlen, tailtt, twoD, temp16a);
        const int temp16blen = scale_expansion_zeroelim(tailttlen, tailtt, tail, temp16b);
        const int temp32blen = fast_expansion_sum_zeroelim(temp16alen, temp16a, temp16blen, temp16b, temp32b);
        const int temp64len = fast_expansion_sum_zeroelim(temp32alen, temp32a, temp32blen, temp32b, temp64);
        accumulate(finlength, finnow, finother, temp64len, temp64);
    };
    auto noCross = [] {};

    double t[8], tt[4];
    int tlen, ttlen;
    if ((adxtail != 0.0) || (adytail != 0.0)) {
        if ((bdxtail != 0.0) || (bdytail != 0.0) || (cdxtail != 0.0) || (cdytail != 0.0)) {
            tailMinor(bdx, bdxtail, bdy, bdytail, cdx, cdxtail, cdy, cdytail, t, tlen, tt);
            ttlen = 4;
        } else {
            t[0] = 0.0;
            tlen = 1;
            tt[0] = 0.0;
            ttlen = 1;
        }
        if (adxtail != 0.0) {
            higherOrder(adxtail, 2.0 * adx, axtbc, axtbclen, t, tlen, tt, ttlen, [&] {
                if (bdytail != 0.0)
                    crossTerm(cc, adxtail, bdytail);
                if (cdytail != 0.0)
                    crossTerm(bb, -adxtail, cdytail);
            });
        }
        if (adytail != 0.0)
            higherOrder(adytail, 2.0 * ady, aytbc, aytbclen, t, tlen, tt, ttlen, noCross);
    }
    if ((bdxtail != 0.0) || (bdytail != 0.0)) {
        if ((cdxtail != 0.0) || (cdytail != 0.0) || (adxtail != 0.0) || (adytail != 0.0)) {
            tailMinor(cdx, cdxtail, cdy, cdytail, adx, adxtail, ady, adytail, t, tlen, tt);
            ttlen = 4;
        } else {
            t[0] = 0.0;
            tlen = 1;
            tt[0] = 0.0;
            ttlen = 1;
        }
        if (bdxtail != 0.0) {
            higherOrder(bdxtail, 2.0 * bdx, bxtca, bxtcalen, t, tlen, tt, ttlen, [&] {
                if (cdytail != 0.0)
                    crossTerm(aa, bdxtail, cdytail);
                if (adytail != 0.0)
                    crossTerm(cc, -bdxtail, adytail);
            });
        }
        if (bdytail != 0.0)
            higherOrder(bdytail, 2.0 * bdy, bytca, bytcalen, t, tlen, tt, ttlen, noCross);
    }
    if ((cdxtail != 0.0) || (cdytail != 0.0)) {
        if ((adxtail != 0.0) || (adytail != 0.0) || (bdxtail != 0.0) || (bdytail != 0.0)) {
            tailMinor(adx, adxtail, ady, adytail, bdx, bdxtail, bdy, bdytail, t, tlen, tt);
            ttlen = 4;
        } else {
            t[0] = 0.0;
            tlen = 1;
            tt[0] = 0.0;
            ttlen = 1;
        }
        if (cdxtail != 0.0) {
            higherOrder(cdxtail, 2.0 * cdx, cxtab, cxtablen, t, tlen, tt, ttlen, [&] {
                if (adytail != 0.0)
                    crossTerm(bb, cdxtail, adytail);
                if (bdytail != 0.0)
                    crossTerm(aa, -cdxtail, bdytail);
            });
        }
        if (cdytail != 0.0)
            higherOrder(cdytail, 2.0 * cdy, cytab, cytablen, t, tlen, tt, ttlen, noCross);
    }

    return finnow[finlength - 1];
}

double incircle(const double* pa, const double* pb, const double* pc, const double* pd)
{
    ensureInit();
    const double adx = pa[0] - pd[0];
    const double bdx = pb[0] - pd[0];
    const double cdx = pc[0] - pd[0];
    const double ady = pa[1] - pd[1];
    const double bdy = pb[1] - pd[1];
    const double cdy = pc[1] - pd[1];

    const double bdxcdy = bdx * cdy;
    const double cdxbdy = cdx * bdy;
    const double alift = adx * adx + ady * ady;

    const double cdxady = cdx * ady;
    const double adxcdy = adx * cdy;
    const double blift = bdx * bdx + bdy * bdy;

    const double adxbdy = adx * bdy;
    const double bdxady = bdx * ady;
    const double clift = cdx * cdx + cdy * cdy;

    const double det = alift * (bdxcdy - cdxbdy) + blift * (cdxady - adxcdy) + clift * (adxbdy - bdxady);

    const double permanent = (Absolute(bdxcdy) + Absolute(cdxbdy)) * alift
                             + (Absolute(cdxady) + Absolute(adxcdy)) * blift
                             + (Absolute(adxbdy) + Absolute(bdxady)) * clift;
    const double errbound = s_iccerrboundA * permanent;
    if ((det > errbound) || (-det > errbound))
        return det;

    return incircleadapt(pa, pb, pc, pd, permanent);
}

}  // namespace px::predicates
