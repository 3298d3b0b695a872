#include "math/Predicates.h"

#include "math/PredicatesArith.h"

#include <memory>

// The in-sphere test. Compiled with -ffp-contract=off and without fast-math
// (see math/CMakeLists.txt).
//
// The exact and slow variants need far more scratch than a thread's stack can
// be trusted with (about 180 KB and 800 KB), so theirs lives on the heap: per
// thread for insphereexact, which the adaptive test falls back to, and per
// call for insphereslow, a reference routine nothing calls in earnest.

namespace px::predicates {

using namespace detail;

namespace {

// m3 * z3 + (m1 * z1 + m2 * z2) for three 4-component minors; out room for 24.
int minor3(const double* m1, double z1, const double* m2, double z2, const double* m3, double z3,
           double* out)
{
    double temp8a[8], temp8b[8], temp16[16];
    int temp8alen = scale_expansion_zeroelim(4, m1, z1, temp8a);
    const int temp8blen = scale_expansion_zeroelim(4, m2, z2, temp8b);
    const int temp16len = fast_expansion_sum_zeroelim(temp8alen, temp8a, temp8blen, temp8b, temp16);
    temp8alen = scale_expansion_zeroelim(4, m3, z3, temp8a);
    return fast_expansion_sum_zeroelim(temp8alen, temp8a, temp16len, temp16, out);
}

struct InsphereExactScratch {
    double abc[24], bcd[24], cde[24], dea[24], eab[24];
    double abd[24], bce[24], cda[24], deb[24], eac[24];
    double temp48a[48], temp48b[48];
    double abcd[96], bcde[96], cdea[96], deab[96], eabc[96];
    double temp192[192];
    double det384x[384], det384y[384], det384z[384];
    double detxy[768];
    double adet[1152], bdet[1152], cdet[1152], ddet[1152], edet[1152];
    double abdet[2304], cddet[2304], cdedet[3456];
    double deter[5760];
};

InsphereExactScratch& insphereExactScratch()
{
    // Allocated on a thread's first use, freed when the thread ends; left
    // uninitialised, every routine writes before it reads.
    thread_local std::unique_ptr<InsphereExactScratch> scratch;
    if (!scratch)
        scratch.reset(new InsphereExactScratch);
    return *scratch;
}

// (p + q) - (r + s) for four 3x3 minors.
int minor4(int plen, const double* p, int qlen, const double* q, int rlen, const double* r,
           int slen, const double* s, InsphereExactScratch& w, double* out)
{
    const int temp48alen = fast_expansion_sum_zeroelim(plen, p, qlen, q, w.temp48a);
    const int temp48blen = fast_expansion_sum_zeroelim(rlen, r, slen, s, w.temp48b);
    for (int i = 0; i < temp48blen; i++)
        w.temp48b[i] = -w.temp48b[i];
    return fast_expansion_sum_zeroelim(temp48alen, w.temp48a, temp48blen, w.temp48b, out);
}

// m * (x*x + y*y + z*z) for the point (x, y, z).
int liftExact(int mlen, const double* m, const double* p, InsphereExactScratch& w, double* out)
{
    int xlen = scale_expansion_zeroelim(mlen, m, p[0], w.temp192);
    xlen = scale_expansion_zeroelim(xlen, w.temp192, p[0], w.det384x);
    int ylen = scale_expansion_zeroelim(mlen, m, p[1], w.temp192);
    ylen = scale_expansion_zeroelim(ylen, w.temp192, p[1], w.det384y);
    int zlen = scale_expansion_zeroelim(mlen, m, p[2], w.temp192);
    zlen = scale_expansion_zeroelim(zlen, w.temp192, p[2], w.det384z);
    const int xylen = fast_expansion_sum_zeroelim(xlen, w.det384x, ylen, w.det384y, w.detxy);
    return fast_expansion_sum_zeroelim(xylen, w.detxy, zlen, w.det384z, out);
}

}  // namespace

double inspherefast(const double* pa, const double* pb, const double* pc, const double* pd,
                    const double* pe)
{
    const double aex = pa[0] - pe[0];
    const double bex = pb[0] - pe[0];
    const double cex = pc[0] - pe[0];
    const double dex = pd[0] - pe[0];
    const double aey = pa[1] - pe[1];
    const double bey = pb[1] - pe[1];
    const double cey = pc[1] - pe[1];
    const double dey = pd[1] - pe[1];
    const double aez = pa[2] - pe[2];
    const double bez = pb[2] - pe[2];
    const double cez = pc[2] - pe[2];
    const double dez = pd[2] - pe[2];

    const double ab = aex * bey - bex * aey;
    const double bc = bex * cey - cex * bey;
    const double cd = cex * dey - dex * cey;
    const double da = dex * aey - aex * dey;
    const double ac = aex * cey - cex * aey;
    const double bd = bex * dey - dex * bey;

    const double abc = aez * bc - bez * ac + cez * ab;
    const double bcd = bez * cd - cez * bd + dez * bc;
    const double cda = cez * da + dez * ac + aez * cd;
    const double dab = dez * ab + aez * bd + bez * da;

    const double alift = aex * aex + aey * aey + aez * aez;
    const double blift = bex * bex + bey * bey + bez * bez;
    const double clift = cex * cex + cey * cey + cez * cez;
    const double dlift = dex * dex + dey * dey + dez * dez;

    return (dlift * abc - clift * dab) + (blift * cda - alift * bcd);
}

double insphereexact(const double* pa, const double* pb, const double* pc, const double* pd,
                     const double* pe)
{
    ensureInit();
    InsphereExactScratch& w = insphereExactScratch();

    double ab[4], bc[4], cd[4], de[4], ea[4], ac[4], bd[4], ce[4], da[4], eb[4];
    CrossDiff(pa[0], pb[1], pb[0], pa[1], ab);
    CrossDiff(pb[0], pc[1], pc[0], pb[1], bc);
    CrossDiff(pc[0], pd[1], pd[0], pc[1], cd);
    CrossDiff(pd[0], pe[1], pe[0], pd[1], de);
    CrossDiff(pe[0], pa[1], pa[0], pe[1], ea);
    CrossDiff(pa[0], pc[1], pc[0], pa[1], ac);
    CrossDiff(pb[0], pd[1], pd[0], pb[1], bd);
    CrossDiff(pc[0], pe[1], pe[0], pc[1], ce);
    CrossDiff(pd[0], pa[1], pa[0], pd[1], da);
    CrossDiff(pe[0], pb[1], pb[0], pe[1], eb);

    // The ten 3x3 minors of the points' coordinates.
    const int abclen = minor3(bc, pa[2], ac, -pb[2], ab, pc[2], w.abc);
    const int bcdlen = minor3(cd, pb[2], bd, -pc[2], bc, pd[2], w.bcd);
    const int cdelen = minor3(de, pc[2], ce, -pd[2], cd, pe[2], w.cde);
    const int dealen = minor3(ea, pd[2], da, -pe[2], de, pa[2], w.dea);
    const int eablen = minor3(ab, pe[2], eb, -pa[2], ea, pb[2], w.eab);
    const int abdlen = minor3(bd, pa[2], da, pb[2], ab, pd[2], w.abd);
    const int bcelen = minor3(ce, pb[2], eb, pc[2], bc, pe[2], w.bce);
    const int cdalen = minor3(da, pc[2], ac, pd[2], cd, pa[2], w.cda);
    const int deblen = minor3(eb, pd[2], bd, pe[2], de, pb[2], w.deb);
    const int eaclen = minor3(ac, pe[2], ce, pa[2], ea, pc[2], w.eac);

    // The five 4x4 minors, each point's taken over the four points that
    // follow it cyclically; with five points every cyclic shift is an even
    // permutation, so all five lifted terms add with the same sign.
    const int bcdelen = minor4(cdelen, w.cde, bcelen, w.bce, deblen, w.deb, bcdlen, w.bcd, w, w.bcde);
    const int cdealen = minor4(dealen, w.dea, cdalen, w.cda, eaclen, w.eac, cdelen, w.cde, w, w.cdea);
    const int deablen = minor4(eablen, w.eab, deblen, w.deb, abdlen, w.abd, dealen, w.dea, w, w.deab);
    const int eabclen = minor4(abclen, w.abc, eaclen, w.eac, bcelen, w.bce, eablen, w.eab, w, w.eabc);
    const int abcdlen = minor4(bcdlen, w.bcd, abdlen, w.abd, cdalen, w.cda, abclen, w.abc, w, w.abcd);

    const int alen = liftExact(bcdelen, w.bcde, pa, w, w.adet);
    const int blen = liftExact(cdealen, w.cdea, pb, w, w.bdet);
    const int clen = liftExact(deablen, w.deab, pc, w, w.cdet);
    const int dlen = liftExact(eabclen, w.eabc, pd, w, w.ddet);
    const int elen = liftExact(abcdlen, w.abcd, pe, w, w.edet);

    const int ablen = fast_expansion_sum_zeroelim(alen, w.adet, blen, w.bdet, w.abdet);
    const int cdlen = fast_expansion_sum_zeroelim(clen, w.cdet, dlen, w.ddet, w.cddet);
    const int cdelen2 = fast_expansion_sum_zeroelim(cdlen, w.cddet, elen, w.edet, w.cdedet);
    const int deterlen = fast_expansion_sum_zeroelim(ablen, w.abdet, cdelen2, w.cdedet, w.deter);
    return w.deter[deterlen - 1];
}

namespace {

struct InsphereSlowScratch {
    double temp32a[32], temp32b[32], temp64a[64], temp64b[64], temp64c[64];
    double temp128[128], temp192[192];
    double work[24 * 192];
    double x2[2304], y2[2304], z2[2304];
    double detxy[4608];
    double adet[6912], bdet[6912], cdet[6912], ddet[6912];
    double abdet[13824], cddet[13824], deter[27648];
};

// m * (z + ztail) for a 16-component minor; out room for 64.
int scaleByPair(int mlen, const double* m, double z, double ztail, InsphereSlowScratch& w,
                double* out)
{
    const int temp32alen = scale_expansion_zeroelim(mlen, m, z, w.temp32a);
    const int temp32blen = scale_expansion_zeroelim(mlen, m, ztail, w.temp32b);
    return fast_expansion_sum_zeroelim(temp32alen, w.temp32a, temp32blen, w.temp32b, out);
}

}  // namespace

double insphereslow(const double* pa, const double* pb, const double* pc, const double* pd,
                    const double* pe)
{
    ensureInit();
    const std::unique_ptr<InsphereSlowScratch> scratch(new InsphereSlowScratch);
    InsphereSlowScratch& w = *scratch;

    double aex, bex, cex, dex, aey, bey, cey, dey, aez, bez, cez, dez;
    double aextail, bextail, cextail, dextail;
    double aeytail, beytail, ceytail, deytail;
    double aeztail, beztail, ceztail, deztail;
    TwoDiff(pa[0], pe[0], aex, aextail);
    TwoDiff(pa[1], pe[1], aey, aeytail);
    TwoDiff(pa[2], pe[2], aez, aeztail);
    TwoDiff(pb[0], pe[0], bex, bextail);
    TwoDiff(pb[1], pe[1], bey, beytail);
    TwoDiff(pb[2], pe[2], bez, beztail);
    TwoDiff(pc[0], pe[0], cex, cextail);
    TwoDiff(pc[1], pe[1], cey, ceytail);
    TwoDiff(pc[2], pe[2], cez, ceztail);
    TwoDiff(pd[0], pe[0], dex, dextail);
    TwoDiff(pd[1], pe[1], dey, deytail);
    TwoDiff(pd[2], pe[2], dez, deztail);

    // The six 2x2 minors of the exact differences, 16 components each.
    auto cross = [](double px, double pxt, double qy, double qyt, double qx, double qxt, double py,
                    double pyt, double* out) {
        double p1[8], p2[8];
        TwoTwoProduct(px, pxt, qy, qyt, p1);
        TwoTwoProduct(qx, qxt, -py, -pyt, p2);
        return fast_expansion_sum_zeroelim(8, p1, 8, p2, out);
    };
    double ab[16], bc[16], cd[16], da[16], ac[16], bd[16];
    const int ablen = cross(aex, aextail, bey, beytail, bex, bextail, aey, aeytail, ab);
    const int bclen = cross(bex, bextail, cey, ceytail, cex, cextail, bey, beytail, bc);
    const int cdlen = cross(cex, cextail, dey, deytail, dex, dextail, cey, ceytail, cd);
    const int dalen = cross(dex, dextail, aey, aeytail, aex, aextail, dey, deytail, da);
    const int aclen = cross(aex, aextail, cey, ceytail, cex, cextail, aey, aeytail, ac);
    const int bdlen = cross(bex, bextail, dey, deytail, dex, dextail, bey, beytail, bd);

    // One point's term: its 3x3 minor (three 2x2 minors times z differences)
    // times its lifted distance.
    auto lifted = [&](int m1len, const double* m1, double z1, double z1t, int m2len, const double* m2,
                      double z2, double z2t, int m3len, const double* m3, double z3, double z3t,
                      double x, double xt, double y, double yt, double z, double zt, double* out) {
        const int temp64alen = scaleByPair(m1len, m1, z1, z1t, w, w.temp64a);
        const int temp64blen = scaleByPair(m2len, m2, z2, z2t, w, w.temp64b);
        const int temp64clen = scaleByPair(m3len, m3, z3, z3t, w, w.temp64c);
        const int temp128len = fast_expansion_sum_zeroelim(temp64alen, w.temp64a, temp64blen, w.temp64b, w.temp128);
        const int temp192len = fast_expansion_sum_zeroelim(temp64clen, w.temp64c, temp128len, w.temp128, w.temp192);
        const int x2len = scaleBySquare(temp192len, w.temp192, x, xt, w.work, w.x2);
        const int y2len = scaleBySquare(temp192len, w.temp192, y, yt, w.work, w.y2);
        const int z2len = scaleBySquare(temp192len, w.temp192, z, zt, w.work, w.z2);
        const int xylen = fast_expansion_sum_zeroelim(x2len, w.x2, y2len, w.y2, w.detxy);
        return fast_expansion_sum_zeroelim(z2len, w.z2, xylen, w.detxy, out);
    };

    // -alift * bcd + blift * cda - clift * dab + dlift * abc
    const int alen = lifted(cdlen, cd, -bez, -beztail, bdlen, bd, cez, ceztail, bclen, bc, -dez, -deztail,
                            aex, aextail, aey, aeytail, aez, aeztail, w.adet);
    const int blen = lifted(dalen, da, cez, ceztail, aclen, ac, dez, deztail, cdlen, cd, aez, aeztail,
                            bex, bextail, bey, beytail, bez, beztail, w.bdet);
    const int clen = lifted(ablen, ab, -dez, -deztail, bdlen, bd, -aez, -aeztail, dalen, da, -bez, -beztail,
                            cex, cextail, cey, ceytail, cez, ceztail, w.cdet);
    const int dlen = lifted(bclen, bc, aez, aeztail, aclen, ac, -bez, -beztail, ablen, ab, cez, ceztail,
                            dex, dextail, dey, deytail, dez, deztail, w.ddet);

    const int abdetlen = fast_expansion_sum_zeroelim(alen, w.adet, blen, w.bdet, w.abdet);
    const int cddetlen = fast_expansion_sum_zeroelim(clen, w.cdet, dlen, w.ddet, w.cddet);
    const int deterlen = fast_expansion_sum_zeroelim(abdetlen, w.abdet, cddetlen, w.cddet, w.deter);
    return w.deter[deterlen - 1];
}

double insphereadapt(const double* pa, const double* pb, const double* pc, const double* pd,
                     const double* pe, double permanent)
{
    ensureInit();
    const double aex = pa[0] - pe[0];
    const double bex = pb[0] - pe[0];
    const double cex = pc[0] - pe[0];
    const double dex = pd[0] - pe[0];
    const double aey = pa[1] - pe[1];
    const double bey = pb[1] - pe[1];
    const double cey = pc[1] - pe[1];
    const double dey = pd[1] - pe[1];
    const double aez = pa[2] - pe[2];
    const double bez = pb[2] - pe[2];
    const double cez = pc[2] - pe[2];
    const double dez = pd[2] - pe[2];

    double ab[4], bc[4], cd[4], da[4], ac[4], bd[4];
    CrossDiff(aex, bey, bex, aey, ab);
    CrossDiff(bex, cey, cex, bey, bc);
    CrossDiff(cex, dey, dex, cey, cd);
    CrossDiff(dex, aey, aex, dey, da);
    CrossDiff(aex, cey, cex, aey, ac);
    CrossDiff(bex, dey, dex, bey, bd);

    // One point's term: sign * lift * (m3 * z3 + (m1 * z1 + m2 * z2)).
    auto lifted = [](const double* m1, double z1, const double* m2, double z2, const double* m3,
                     double z3, double x, double y, double z, bool negate, double* out) {
        double temp8a[8], temp8b[8], temp8c[8], temp16[16], temp24[24], temp48[48];
        double xdet[96], ydet[96], zdet[96], xydet[192];
        const int temp8alen = scale_expansion_zeroelim(4, m1, z1, temp8a);
        const int temp8blen = scale_expansion_zeroelim(4, m2, z2, temp8b);
        const int temp8clen = scale_expansion_zeroelim(4, m3, z3, temp8c);
        const int temp16len = fast_expansion_sum_zeroelim(temp8alen, temp8a, temp8blen, temp8b, temp16);
        const int temp24len = fast_expansion_sum_zeroelim(temp8clen, temp8c, temp16len, temp16, temp24);
        int temp48len = scale_expansion_zeroelim(temp24len, temp24, x, temp48);
        const int xlen = scale_expansion_zeroelim(temp48len, temp48, negate ? -x : x, xdet);
        temp48len = scale_expansion_zeroelim(temp24len, temp24, y, temp48);
        const int ylen = scale_expansion_zeroelim(temp48len, temp48, negate ? -y : y, ydet);
        temp48len = scale_expansion_zeroelim(temp24len, temp24, z, temp48);
        const int zlen = scale_expansion_zeroelim(temp48len, temp48, negate ? -z : z, zdet);
        const int xylen = fast_expansion_sum_zeroelim(xlen, xdet, ylen, ydet, xydet);
        return fast_expansion_sum_zeroelim(xylen, xydet, zlen, zdet, out);
    };

    double adet[288], bdet[288], cdet[288], ddet[288];
    const int alen = lifted(cd, bez, bd, -cez, bc, dez, aex, aey, aez, true, adet);
    const int blen = lifted(da, cez, ac, dez, cd, aez, bex, bey, bez, false, bdet);
    const int clen = lifted(ab, dez, bd, aez, da, bez, cex, cey, cez, true, cdet);
    const int dlen = lifted(bc, aez, ac, -bez, ab, cez, dex, dey, dez, false, ddet);

    double abdet[576], cddet[576], fin1[1152];
    const int ablen = fast_expansion_sum_zeroelim(alen, adet, blen, bdet, abdet);
    const int cdlen = fast_expansion_sum_zeroelim(clen, cdet, dlen, ddet, cddet);
    const int finlength = fast_expansion_sum_zeroelim(ablen, abdet, cdlen, cddet, fin1);

    double det = estimate(finlength, fin1);
    double errbound = s_isperrboundB * permanent;
    if ((det >= errbound) || (-det >= errbound))
        return det;

    double aextail, bextail, cextail, dextail;
    double aeytail, beytail, ceytail, deytail;
    double aeztail, beztail, ceztail, deztail;
    TwoDiffTail(pa[0], pe[0], aex, aextail);
    TwoDiffTail(pa[1], pe[1], aey, aeytail);
    TwoDiffTail(pa[2], pe[2], aez, aeztail);
    TwoDiffTail(pb[0], pe[0], bex, bextail);
    TwoDiffTail(pb[1], pe[1], bey, beytail);
    TwoDiffTail(pb[2], pe[2], bez, beztail);
    TwoDiffTail(pc[0], pe[0], cex, cextail);
    TwoDiffTail(pc[1], pe[1], cey, ceytail);
    TwoDiffTail(pc[2], pe[2], cez, ceztail);
    TwoDiffTail(pd[0], pe[0], dex, dextail);
    TwoDiffTail(pd[1], pe[1], dey, deytail);
    TwoDiffTail(pd[2], pe[2], dez, deztail);
    if ((aextail == 0.0) && (aeytail == 0.0) && (aeztail == 0.0) && (bextail == 0.0)
        && (beytail == 0.0) && (beztail == 0.0) && (cextail == 0.0) && (ceytail == 0.0)
        && (ceztail == 0.0) && (dextail == 0.0) && (deytail == 0.0) && (deztail == 0.0))
        return det;

    errbound = s_isperrboundC * permanent + s_resulterrbound * Absolute(det);
    const double ab3 = ab[3], bc3 = bc[3], cd3 = cd[3], da3 = da[3], ac3 = ac[3], bd3 = bd[3];
    const double abeps = (aex * beytail + bey * aextail) - (aey * bextail + bex * aeytail);
    const double bceps = (bex * ceytail + cey * bextail) - (bey * cextail + cex * beytail);
    const double cdeps = (cex * deytail + dey * cextail) - (cey * dextail + dex * ceytail);
    const double daeps = (dex * aeytail + aey * dextail) - (dey * aextail + aex * deytail);
    const double aceps = (aex * ceytail + cey * aextail) - (aey * cextail + cex * aeytail);
    const double bdeps = (bex * deytail + dey * bextail) - (bey * dextail + dex * beytail);
    det += (((bex * bex + bey * bey + bez * bez)
                 * ((cez * daeps + dez * aceps + aez * cdeps)
                    + (ceztail * da3 + deztail * ac3 + aeztail * cd3))
             + (dex * dex + dey * dey + dez * dez)
                   * ((aez * bceps - bez * aceps + cez * abeps)
                      + (aeztail * bc3 - beztail * ac3 + ceztail * ab3)))
            - ((aex * aex + aey * aey + aez * aez)
                   * ((bez * cdeps - cez * bdeps + dez * bceps)
                      + (beztail * cd3 - ceztail * bd3 + deztail * bc3))
               + (cex * cex + cey * cey + cez * cez)
                     * ((dez * abeps + aez * bdeps + bez * daeps)
                        + (deztail * ab3 + aeztail * bd3 + beztail * da3))))
           + 2.0
                 * (((bex * bextail + bey * beytail + bez * beztail)
                         * (cez * da3 + dez * ac3 + aez * cd3)
                     + (dex * dextail + dey * deytail + dez * deztail)
                           * (aez * bc3 - bez * ac3 + cez * ab3))
                    - ((aex * aextail + aey * aeytail + aez * aeztail)
                           * (bez * cd3 - cez * bd3 + dez * bc3)
                       + (cex * cextail + cey * ceytail + cez * ceztail)
                             * (dez * ab3 + aez * bd3 + bez * da3)));
    if ((det >= errbound) || (-det >= errbound))
        return det;

    return insphereexact(pa, pb, pc, pd, pe);
}

double insphere(const double* pa, const double* pb, const double* pc, const double* pd,
                const double* pe)
{
    ensureInit();
    const double aex = pa[0] - pe[0];
    const double bex = pb[0] - pe[0];
    const double cex = pc[0] - pe[0];
    const double dex = pd[0] - pe[0];
    const double aey = pa[1] - pe[1];
    const double bey = pb[1] - pe[1];
    const double cey = pc[1] - pe[1];
    const double dey = pd[1] - pe[1];
    const double aez = pa[2] - pe[2];
    const double bez = pb[2] - pe[2];
    const double cez = pc[2] - pe[2];
    const double dez = pd[2] - pe[2];

    const double aexbey = aex * bey;
    const double bexaey = bex * aey;
    const double ab = aexbey - bexaey;
    const double bexcey = bex * cey;
    const double cexbey = cex * bey;
    const double bc = bexcey - cexbey;
    const double cexdey = cex * dey;
    const double dexcey = dex * cey;
    const double cd = cexdey - dexcey;
    const double dexaey = dex * aey;
    const double aexdey = aex * dey;
    const double da = dexaey - aexdey;

    const double aexcey = aex * cey;
    const double cexaey = cex * aey;
    const double ac = aexcey - cexaey;
    const double bexdey = bex * dey;
    const double dexbey = dex * bey;
    const double bd = bexdey - dexbey;

    const double abc = aez * bc - bez * ac + cez * ab;
    const double bcd = bez * cd - cez * bd + dez * bc;
    const double cda = cez * da + dez * ac + aez * cd;
    const double dab = dez * ab + aez * bd + bez * da;

    const double alift = aex * aex + aey * aey + aez * aez;
    const double blift = bex * bex + bey * bey + bez * bez;
    const double clift = cex * cex + cey * cey + cez * cez;
    const double dlift = dex * dex + dey * dey + dez * dez;

    const double det = (dlift * abc - clift * dab) + (blift * cda - alift * bcd);

    const double aezplus = Absolute(aez);
    const double bezplus = Absolute(bez);
    const double cezplus = Absolute(cez);
    const double dezplus = Absolute(dez);
    const double aexbeyplus = Absolute(aexbey);
    const double bexaeyplus = Absolute(bexaey);
    const double bexceyplus = Absolute(bexcey);
    const double cexbeyplus = Absolute(cexbey);
    const double cexdeyplus = Absolute(cexdey);
    const double dexceyplus = Absolute(dexcey);
    const double dexaeyplus = Absolute(dexaey);
    const double aexdeyplus = Absolute(aexdey);
    const double aexceyplus = Absolute(aexcey);
    const double cexaeyplus = Absolute(cexaey);
    const double bexdeyplus = Absolute(bexdey);
    const double dexbeyplus = Absolute(dexbey);
    const double permanent = ((cexdeyplus + dexceyplus) * bezplus + (dexbeyplus + bexdeyplus) * cezplus
                              + (bexceyplus + cexbeyplus) * dezplus)
                                 * alift
                             + ((dexaeyplus + aexdeyplus) * cezplus + (aexceyplus + cexaeyplus) * dezplus
                                + (cexdeyplus + dexceyplus) * aezplus)
                                   * blift
                             + ((aexbeyplus + bexaeyplus) * dezplus + (bexdeyplus + dexbeyplus) * aezplus
                                + (dexaeyplus + aexdeyplus) * bezplus)
                                   * clift
                             + ((bexceyplus + cexbeyplus) * aezplus + (cexaeyplus + aexceyplus) * bezplus
                                + (aexbeyplus + bexaeyplus) * cezplus)
                                   * dlift;
    const double errbound = s_isperrboundA * permanent;
    if ((det > errbound) || (-det > errbound))
        return det;

    return insphereadapt(pa, pb, pc, pd, pe, permanent);
}

}  // namespace px::predicates
