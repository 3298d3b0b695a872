#pragma once

struct Vec3d;
struct Vec3f;
struct Quat;
class Matrix3d;
class Matrix4d;

// Single-precision 4x4 transform of the drawing side, in the layout OpenGL
// takes a matrix uniform without transposition: element (row r, column c) is
// m[4c + r]; the translation is m[12..14].
class Matrix4f {
public:
    float m[16];

    // Identity.
    Matrix4f();
    Matrix4f(float m0, float m1, float m2, float m3, float m4, float m5, float m6, float m7, float m8,
             float m9, float m10, float m11, float m12, float m13, float m14, float m15);
    explicit Matrix4f(const Matrix4d& d);
    Matrix4f& operator=(const Matrix4d& d);

    void Set(float m0, float m1, float m2, float m3, float m4, float m5, float m6, float m7, float m8,
             float m9, float m10, float m11, float m12, float m13, float m14, float m15);
    void SetIdentity();

    void SetTranslationMatrix(const Vec3d& t);
    void SetTranslationMatrix(const Vec3f& t);
    void SetTranslationMatrix(float x, float y, float z);
    void SetTranslation(const Vec3d& t);
    void SetTranslation(const Vec3f& t);
    void SetTranslation(float x, float y, float z);
    void SetScale(const Vec3d& s);
    void SetScale(const Vec3f& s);
    void SetScale(float x, float y, float z);

    // Writes the upper-left 3x3 block only.
    void SetRotationBlock(const Quat& q);
    // Identity, then the rotation block.
    void SetRotation(const Quat& q);
    void SetRotation(const Vec3d& from, const Vec3d& to);
    void SetRotation(const Vec3f& from, const Vec3f& to);
    void SetRotation(double angle, const Vec3d& axis);
    void SetRotation(double angle, const Vec3f& axis);
    void SetRotation(double angle, float x, float y, float z);
    void SetRotation(double a1, const Vec3d& axis1, double a2, const Vec3d& axis2, double a3,
                     const Vec3d& axis3);
    void SetRotation(double a1, const Vec3f& axis1, double a2, const Vec3f& axis2, double a3,
                     const Vec3f& axis3);

    void SetFrustum(double left, double right, double bottom, double top, double zNear, double zFar);
    void SetOrtho(double left, double right, double bottom, double top, double zNear, double zFar);
    // fovy in degrees.
    void SetPerspective(double fovy, double aspect, double zNear, double zFar);
    void SetLookAt(const Vec3d& eye, const Vec3d& center, const Vec3d& up);

    // out applies a first and then b. out may alias a or b.
    static void S_Multiply(Matrix4f& out, const Matrix4f& a, const Matrix4f& b);
    // This applied first, then b.
    void MultiplyRight(const Matrix4f& b);
    // a applied first, then this.
    void MultiplyLeft(const Matrix4f& a);

    // Inverse through the 3x3 block; the block's determinant is not tested.
    static bool S_InvertByBlocks(Matrix4f& out, const Matrix4f& m);
    // General inverse; false for a singular matrix. out may alias m.
    static bool S_InvertGaussJordan(Matrix4f& out, const Matrix4f& m);
    // Makes (m0, m4, m8), (m1, m5, m9), (m2, m6, m10) unit length.
    static void S_NormalizeAxes(Matrix4f& out, const Matrix4f& m);

    // Each answers false, outputs untouched, when the matrix is not of that kind.
    bool GetFrustum(double& left, double& right, double& bottom, double& top, double& zNear,
                    double& zFar) const;
    bool GetOrtho(double& left, double& right, double& bottom, double& top, double& zNear,
                  double& zFar) const;
    bool GetPerspective(double& fovy, double& aspect, double& zNear, double& zFar) const;
    void GetLookAt(Vec3d& eye, Vec3d& center, Vec3d& up, float distance) const;
    void GetLookAt(Vec3f& eye, Vec3f& center, Vec3f& up, float distance) const;

    Quat ToQuat() const;
    Matrix3d GetRotationBlock() const;
    static int Compare(const Matrix4f& a, const Matrix4f& b);
};
