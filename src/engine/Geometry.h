#pragma once
// Points, matrices and boxes of space, and the elementary motions that move them.
// Points are row vectors: p' = p x M, with a translation in row 3 and no division by W.

#include "Extended.h"

#include <array>

// The angle of each of the run's turns, the double nearest to 2 pi / 100, with its cosine and
// sine correctly rounded to 64 bits. With 0 it is the only angle the program turns by, so the
// builders take these values rather than a library's, which differ from processor to processor.
inline constexpr double TurnAngle = 0.06283185307179587;
inline constexpr Extended TurnCosine = Extended::Scaled(0xFF7EADFF221FF033ULL, -64);
inline constexpr Extended TurnSine = Extended::Scaled(0x809850DF049BCB0DULL, -67);

struct TPoint3D {
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
    double W = 0.0;

    // Components by index: 0 = X, 1 = Y, 2 = Z, 3 = W.
    double& operator[](int index);
    double operator[](int index) const;
    bool operator==(const TPoint3D&) const = default;
};

struct TPoint2D {
    double X = 0.0;
    double Y = 0.0;
    bool operator==(const TPoint2D&) const = default;
};

// Sixteen doubles, row by row: M[row][column].
struct TMatrix4 {
    double M[4][4] = {};
    bool operator==(const TMatrix4&) const = default;
};

// The corners of a box in the order A, B, C, D, A', B', C', D'; A' lies over A, and so on.
struct TBox {
    enum CornerIndex { A, B, C, D, APrime, BPrime, CPrime, DPrime };
    std::array<TPoint3D, 8> Corner{};

    TPoint3D& operator[](int index) { return Corner[index]; }
    const TPoint3D& operator[](int index) const { return Corner[index]; }
    bool operator==(const TBox&) const = default;
};

// The transforms take their inputs first and outputs last, and copy the inputs on entry,
// so an output may be the same record as an input. On "Floating point overflow" the output
// keeps what was stored before the faulting step.

// Q = P x M. Each component is summed row by row, rounded to double after every addition.
void TransformPoint(const TPoint3D& P, const TMatrix4& M, TPoint3D& Q);
// R[k] = S[k] x M for the eight corners, in corner order.
void TransformBox(const TBox& S, const TMatrix4& M, TBox& R);

// Translation by V.X, V.Y, V.Z (V.W is ignored), scaled by the point's W.
void MakeTranslation(const TPoint3D& V, TMatrix4& M);
// Rotations by an angle in radians: +y towards +z, +x towards +z, +x towards +y.
void MakeRotationX(double angle, TMatrix4& M);
void MakeRotationY(double angle, TMatrix4& M);
void MakeRotationZ(double angle, TMatrix4& M);
