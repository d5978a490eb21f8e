#pragma once
// What a parallel view is, read from the plane images of the unit vectors. The images i', j', k'
// are the columns of a 2 x 3 matrix M. Its kernel is the direction the view looks along; its
// singular values s1 >= s2 say how oblique it is: the rays meet the drawing plane at
// arcsin(s2 / s1), 90 degrees when s1 = s2 (an orthogonal view). By Pohlke's theorem M draws a
// cube of edge s2 obliquely, so |i'| / s2, |j'| / s2 and |k'| / s2 are the axes' foreshortenings.
//
// Everything is computed in the engine's Extended, with its own square root and an arcsine summed
// here, so the words are the same on every processor. Numbers typed are taken as exact to the
// last place typed, but never finer than the thousandths a drag rounds to, so a view that an
// orthogonal one rounds to is called orthogonal.

#include "Extended.h"
#include "Scene.h"

#include <array>
#include <optional>
#include <string>

class ViewAnalysis {
public:
    // i'.x, i'.y, j'.x, j'.y, k'.x, k'.y, as the panel orders them.
    using ImageTexts = std::array<std::string, 6>;
    using ImageValues = std::array<double, 6>;

    enum class Kind { Degenerate, Orthogonal, Oblique };
    // The classic name of the view, where it has one.
    enum class Name {
        None,
        Isometric,     // orthogonal, the three axes equally foreshortened
        Dimetric,      // orthogonal, two of them equally
        Trimetric,     // orthogonal, no two equally
        AlongAxis,     // orthogonal, straight along an axis, which shrinks to a point
        Cavalier,      // oblique, a vertical coordinate plane true, depth at full length
        Cabinet,       // the same with depth at half length
        Military,      // oblique, the xy plane true, heights at full length
        Planometric,   // the same with heights shortened or stretched
        PlaneParallel, // oblique with a coordinate plane true, and no classic name
    };

    // The thousandths the axis drag and Make orthogonal round to: half of one is the coarsest
    // precision a number is taken to have.
    static constexpr double DragPrecision = 0.0005;

    // The six texts read by the panel's number rule, each taken as exact to its last place
    // typed; nothing when one holds no number.
    static std::optional<ViewAnalysis> OfTexts(const ImageTexts& texts);
    // The six values, each known to within `precision` either way.
    explicit ViewAnalysis(const ImageValues& values, double precision = DragPrecision);

    Kind What() const { return kind_; }
    Name Named() const { return name_; }
    // The name in lower case ("cavalier", "along an axis"); empty for a view without one.
    static std::string NameWord(Name name);
    // The rank of M: 2 for every view that draws a box, less for a degenerate one.
    int Rank() const { return rank_; }
    // The axis normal to the coordinate plane that lies parallel to the drawing plane, for a
    // named oblique view (0 for x: the yz plane), or of the axis seen along; -1 for none.
    int Axis() const { return axis_; }

    double LargerSingularValue() const { return static_cast<double>(sigma1_); }
    double SmallerSingularValue() const { return static_cast<double>(sigma2_); }
    // The rays' angle to the drawing plane in degrees: 90 for an orthogonal view, as it is
    // called; 0 for a degenerate one.
    double RaysAngle() const;
    // |i'| / s2, |j'| / s2, |k'| / s2; zero for a degenerate view.
    std::array<double, 3> Foreshortenings() const;
    // The direction the view is seen from, in the box's coordinates, scaled so that its largest
    // coordinate is 1 or -1; zero for a degenerate view.
    std::array<double, 3> SeenFrom() const;

    // The panel's line: "Oblique, rays at 60.5° to the plane; x : y : z = 0.57 : 1 : 1; seen
    // from (1, 0.4, 0.4)".
    std::string Line() const;
    // The same in full sentences' words, for a screen reader and the command line.
    std::string Sentence() const;

    // The orthogonal view seen from the same direction at the scale of the smaller singular
    // value: M replaced by s2 U V^T of its singular value decomposition. For a view of rank 2.
    ImageValues Orthogonal() const;

    // The figures as the line writes them: the angle to tenths, the others to hundredths, with
    // trailing zeros dropped and a "." point.
    static std::string AngleText(double degrees);
    static std::string FigureText(double value);

private:
    std::string Figures() const;   // "x : y : z = 0.57 : 1 : 1"
    std::string Direction() const; // "(1, 0.4, 0.4)"
    std::string PlaneName() const; // "yz plane"

    std::array<Extended, 6> m_{};
    Extended sigma1_;
    Extended sigma2_;
    Extended angle_; // degrees
    std::array<Extended, 3> kernel_{};
    std::array<Extended, 3> lengths_{};
    Kind kind_ = Kind::Degenerate;
    Name name_ = Name::None;
    int rank_ = 0;
    int axis_ = -1;
};

// Half a unit in the last place of a number as typed: "0.866" gives 0.0005, "1" 0.5, "2.5e-3"
// 0.00005. For a text the number rule reads.
double HalfUnitTyped(const std::string& text);

// The arcsine in radians, summed in Extended; for 0 <= value <= 1.
Extended ArcSine(const Extended& value);

// The line the panel's strip shows for a scene: what the parallel view of its i', j' and k' is,
// or for the central and sphere projections the line that names them. Empty under the parallel
// projection when i', j' or k' holds no number.
std::string ViewLine(const Scene& scene);
// The same in full sentences' words, for a screen reader.
std::string ViewSentence(const Scene& scene);
