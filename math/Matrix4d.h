#pragma once

struct Vec3d;
struct Vec3f;
struct Quat;
class Matrix3d;
class Matrix4f;

// 4x4 transform of doubles in OpenGL memory order: m[0..3] is the first
// column, m[12..14] the translation; points are column vectors. A product
// A*B applies B first.
class Matrix4d {
public:
    double m[16];

    // Identity.
    Matrix4d();
    Matrix4d(double m0, double m1, double m2, double m3, double m4, double m5, double m6, double m7,
             double m8, double m9, double m10, double m11, double m12, double m13, double m14, double m15);

    static Matrix4d FromMatrix4f(const Matrix4f& f);

    void MakeIdentity();
    // -1, 0 or 1 at the first element in storage order that differs (NaN never decides).
    static int Compare(const Matrix4d& a, const Matrix4d& b);
    // The upper-left 3x3 block.
    Matrix3d GetLinearPart() const;

    // out applies a first and then b (out = b*a). out may alias a or b.
    static void Multiply(Matrix4d& out, const Matrix4d& a, const Matrix4d& b);
    // this = this*t: t is applied before the old matrix.
    void PreMultiply(const Matrix4d& t);
    // this = t*this: t is applied after the old matrix.
    void PostMultiply(const Matrix4d& t);

    // Inverse for matrices whose last row is (0, 0, 0, 1), with a correction for
    // a perspective part; does not test the determinant. out may alias m.
    static bool InvertAffine(Matrix4d& out, const Matrix4d& m);
    // General inverse; false when m is singular. out may alias m.
    static bool Invert(Matrix4d& out, const Matrix4d& m);

    void MakeFrustum(double left, double right, double bottom, double top, double zNear, double zFar);
    void MakeOrtho(double left, double right, double bottom, double top, double zNear, double zFar);
    // fovy in degrees.
    void MakePerspective(double fovy, double aspect, double zNear, double zFar);
    void MakeLookAt(const Vec3d& eye, const Vec3d& center, const Vec3d& up);

    void MakeScale(double sx, double sy, double sz);
    void MakeScale(const Vec3d& s);
    void MakeScale(const Vec3f& s);
    void MakeTranslate(double tx, double ty, double tz);
    void MakeTranslate(const Vec3d& t);
    void MakeTranslate(const Vec3f& t);
    void SetTranslation(double tx, double ty, double tz);
    void SetTranslation(const Vec3d& t);
    void SetTranslation(const Vec3f& t);

    void MakeRotate(const Quat& q);
    void MakeRotate(double angle, const Vec3d& axis);
    void MakeRotate(double angle, const Vec3f& axis);
    void MakeRotate(double angle, double x, double y, double z);
    void MakeRotate(double a1, const Vec3d& axis1, double a2, const Vec3d& axis2, double a3,
                    const Vec3d& axis3);
    void MakeRotate(const Vec3d& from, const Vec3d& to);
    void MakeRotate(const Vec3f& from, const Vec3f& to);
    // Writes the rotation block only.
    void SetRotate(const Quat& q);

    // Makes the three vectors (m0, m4, m8), (m1, m5, m9), (m2, m6, m10) unit length.
    static void OrthoNormalize(Matrix4d& out, const Matrix4d& m);

    // Each answers false, outputs untouched, when the matrix is not of that kind.
    bool GetFrustum(double& left, double& right, double& bottom, double& top, double& zNear,
                    double& zFar) const;
    bool GetOrtho(double& left, double& right, double& bottom, double& top, double& zNear,
                  double& zFar) const;
    bool GetPerspective(double& fovy, double& aspect, double& zNear, double& zFar) const;
    void GetLookAt(Vec3d& eye, Vec3d& center, Vec3d& up, double lookDistance) const;
    void GetLookAt(Vec3f& eye, Vec3f& center, Vec3f& up, double lookDistance) const;
    Quat GetRotate() const;
};
