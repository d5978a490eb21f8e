// The transforms of points and boxes by 4 x 4 matrices, and the matrices of the elementary
// motions. Sums are formed in extended precision and rounded to double where they are stored.
#include "Geometry.h"

#include "Arithmetic.h"

#include <cassert>
#include <cmath>

namespace {

// The component an index names: 0 to 3 for X, Y, Z and W.
double TPoint3D::*Component(int index) {
    assert(index >= 0 && index < 4);
    constexpr double TPoint3D::*components[4] = {&TPoint3D::X, &TPoint3D::Y, &TPoint3D::Z, &TPoint3D::W};
    // Where asserts are compiled out, a wrong index still names a component of the point: W.
    return index >= 0 && index < 4 ? components[index] : &TPoint3D::W;
}

} // namespace

double& TPoint3D::operator[](int index) {
    return this->*Component(index);
}

double TPoint3D::operator[](int index) const {
    return this->*Component(index);
}

void TransformPoint(const TPoint3D& P, const TMatrix4& M, TPoint3D& Q) {
    // Copies first: Q may be the same record as P.
    const TPoint3D point = P;
    const TMatrix4 matrix = M;
    Q = TPoint3D{};
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            // Each partial sum is stored before the next term is added, so an overflow
            // leaves the last partial sum in place.
            Q[column] = StoreDouble(static_cast<Extended>(point[row]) * matrix.M[row][column] +
                                    static_cast<Extended>(Q[column]));
        }
    }
}

void TransformBox(const TBox& S, const TMatrix4& M, TBox& R) {
    const TBox source = S;
    const TMatrix4 matrix = M;
    for (int corner = 0; corner < 8; ++corner)
        TransformPoint(source[corner], matrix, R[corner]);
}

namespace {

TMatrix4 Identity() {
    TMatrix4 matrix;
    for (int index = 0; index < 4; ++index)
        matrix.M[index][index] = 1.0;
    return matrix;
}

// Cosine and sine of the double angle, taken in extended precision and stored as doubles.
struct CosineSine {
    double Cosine;
    double Sine;
};

// pi / 2 as the sum of two 64-bit parts, for reducing other angles to -pi/4 .. pi/4.
constexpr Extended HalfPiHigh = Extended::Scaled(0xC90FDAA22168C234ULL, -63);
constexpr Extended HalfPiLow = Extended::Scaled(0xC4C6628B80DC1CD1ULL, -127);

// Other angles, which no run takes: the Taylor series of the reduced angle in extended
// precision. Good to about the last bit of the 64 and the same on every processor, though not
// proved correctly rounded as the step angle's values are.
CosineSine SeriesCosineSine(double angle) {
    const double quadrants = std::nearbyint(angle / 1.5707963267948966);
    const Extended reduced =
        Extended(angle) - Extended(quadrants) * HalfPiHigh - Extended(quadrants) * HalfPiLow;
    const Extended square = reduced * reduced;
    Extended cosine = 1;
    Extended sine = reduced;
    Extended cosineTerm = 1;
    Extended sineTerm = reduced;
    for (int32_t power = 2; power < 40; power += 2) {
        cosineTerm = -cosineTerm * square / Extended(power * (power - 1));
        sineTerm = -sineTerm * square / Extended(power * (power + 1));
        cosine += cosineTerm;
        sine += sineTerm;
    }
    const auto quadrant = static_cast<int64_t>(std::fmod(quadrants, 4.0) + 4.0) % 4;
    switch (quadrant) {
    case 1:
        return {StoreDouble(-sine), StoreDouble(cosine)};
    case 2:
        return {StoreDouble(-cosine), StoreDouble(-sine)};
    case 3:
        return {StoreDouble(sine), StoreDouble(-cosine)};
    default:
        return {StoreDouble(cosine), StoreDouble(sine)};
    }
}

CosineSine CosineSineOf(double angle) {
    // The sine of an infinite angle is undefined: the FPU calls that an invalid operation.
    if (std::isinf(angle))
        throw FloatFault(FloatFaultKind::InvalidOperation);
    if (std::isnan(angle))
        return {angle, angle};
    if (angle == 0.0)
        return {1.0, angle}; // the sine of -0 is -0
    if (angle == TurnAngle || angle == -TurnAngle)
        return {StoreDouble(TurnCosine), StoreDouble(angle < 0 ? -TurnSine : TurnSine)};
    return SeriesCosineSine(angle);
}

} // namespace

void MakeTranslation(const TPoint3D& V, TMatrix4& M) {
    const TPoint3D vector = V;
    M = Identity();
    M.M[3][0] = vector.X;
    M.M[3][1] = vector.Y;
    M.M[3][2] = vector.Z;
}

void MakeRotationX(double angle, TMatrix4& M) {
    const auto [cosine, sine] = CosineSineOf(angle);
    M = Identity();
    M.M[1][1] = cosine;
    M.M[1][2] = sine;
    M.M[2][1] = -sine;
    M.M[2][2] = cosine;
}

void MakeRotationY(double angle, TMatrix4& M) {
    const auto [cosine, sine] = CosineSineOf(angle);
    // +sin in row 0 and -sin in row 2 turn +x towards +z.
    M = Identity();
    M.M[0][0] = cosine;
    M.M[0][2] = sine;
    M.M[2][0] = -sine;
    M.M[2][2] = cosine;
}

void MakeRotationZ(double angle, TMatrix4& M) {
    const auto [cosine, sine] = CosineSineOf(angle);
    M = Identity();
    M.M[0][0] = cosine;
    M.M[0][1] = sine;
    M.M[1][0] = -sine;
    M.M[1][1] = cosine;
}
