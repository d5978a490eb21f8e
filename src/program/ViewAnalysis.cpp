// The parallel view's analysis in closed form, and its words.

#include "ViewAnalysis.h"

#include "Arithmetic.h"
#include "NumberText.h"
#include "NumberTextReport.h"
#include "Translation.h"

#include <algorithm>
#include <cassert>
#include <cctype>

namespace {

// pi rounded to a 64-bit significand, as the FPU loads it.
const Extended Pi = Extended::Scaled(0xC90FDAA22168C235, -62);

Extended Square(const Extended& value) {
    return value * value;
}

Extended Degrees(const Extended& radians) {
    return radians * Extended(180) / Pi;
}

// The magnitude of a whole number below 2^63.
uint64_t WholeMagnitude(const Extended& whole) {
    if (whole == Extended())
        return 0;
    const int exponent = (whole.X87SignAndExponent() & 0x7fff) - 16383;
    assert(exponent >= 0 && exponent < 63);
    return whole.X87Significand() >> (63 - exponent);
}

// The value rounded to so many decimals, ties to even, with the trailing zeros dropped; a value
// too large for that many decimals in 63 bits gets three significant figures.
std::string DecimalText(const Extended& value, int decimals) {
    Extended scale(1);
    for (int place = 0; place < decimals; ++place)
        scale *= Extended(10);
    const Extended scaled = value * scale;
    if (!IsFinite(value) || !(Abs(scaled) < Extended::Scaled(1, 62)))
        return TidyExponent(RoundedText(static_cast<double>(value), 3));
    // Adding 2^63 leaves no bits below the units, so the sum is rounded to a whole number, ties
    // to even; taking 2^63 away again is exact.
    const Extended shift = Extended::Scaled(1, 63, SignBit(scaled));
    const Extended whole = (scaled + shift) - shift;
    std::string digits = std::to_string(WholeMagnitude(whole));
    if (decimals > 0) {
        if (digits.size() <= static_cast<std::size_t>(decimals))
            digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.back() == '.')
            digits.pop_back();
    }
    // Never "-0": a coordinate that rounds to nothing has no side.
    if (SignBit(whole) && digits != "0")
        digits.insert(0, "-");
    return digits;
}

const char* const AxisLetters[] = {"x", "y", "z"};

} // namespace

Extended ArcSine(const Extended& value) {
    // Beyond 1/2 the series converges slowly; there arcsin x = pi/2 - 2 arcsin sqrt((1 - x) / 2),
    // whose argument is at most 1/2 again, and 1 - x is exact.
    if (value > Extended::Scaled(1, -1))
        return Pi / Extended(2) - Extended(2) * ArcSine(Sqrt((Extended(1) - value) / Extended(2)));
    // arcsin x = sum of (2n)! / (4^n (n!)^2 (2n + 1)) x^(2n + 1): each term at most a quarter of
    // the one before, so 40 of them leave nothing a 64-bit significand holds.
    const Extended square = value * value;
    Extended term = value;
    Extended sum = value;
    for (int n = 1; n < 40; ++n) {
        const Extended odd(2 * n - 1);
        term = term * square * odd * odd / (Extended(2 * n) * Extended(2 * n + 1));
        sum += term;
    }
    return sum;
}

double HalfUnitTyped(const std::string& text) {
    std::size_t at = text.find_first_not_of(" \t");
    if (at == std::string::npos)
        return 0.5;
    if (text[at] == '+' || text[at] == '-')
        ++at;
    long decimals = 0;
    bool afterPoint = false;
    for (; at < text.size() && (std::isdigit(static_cast<unsigned char>(text[at])) || text[at] == '.');
         ++at) {
        if (text[at] == '.')
            afterPoint = true;
        else if (afterPoint)
            decimals = std::min(decimals + 1, 100000L);
    }
    long exponent = 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        const bool negative = at < text.size() && text[at] == '-';
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at)
            exponent = std::min(exponent * 10 + (text[at] - '0'), 100000L);
        if (negative)
            exponent = -exponent;
    }
    // Half a unit of the last place, 5 x 10^(exponent - decimals - 1), read by the number rule
    // so that it is the same double everywhere; held within the doubles' range.
    const long place = std::clamp(exponent - decimals - 1, -320L, 300L);
    return ReadNumber("5e" + std::to_string(place)).Value;
}

namespace {

// The entries of M M^T, which hold all that the singular values need: the squared lengths of
// M's two rows and their dot product.
struct RowProducts {
    Extended First;  // |i'.x, j'.x, k'.x|^2
    Extended Second; // |i'.y, j'.y, k'.y|^2
    Extended Mixed;  // their dot product
};

RowProducts RowProductsOf(const std::array<Extended, 6>& m) {
    return {Square(m[0]) + Square(m[2]) + Square(m[4]), Square(m[1]) + Square(m[3]) + Square(m[5]),
            m[0] * m[1] + m[2] * m[3] + m[4] * m[5]};
}

// Beyond a 64-bit significand's reach the typed precision means nothing: the arithmetic itself
// rounds there.
const Extended RelativeFloor = Extended::Scaled(1, -40);

// The figures to hundredths below 10, to tenths below 100, whole beyond.
std::string Figure(const Extended& value) {
    const Extended magnitude = Abs(value);
    return DecimalText(value, magnitude < Extended(10) ? 2 : magnitude < Extended(100) ? 1 : 0);
}

} // namespace

std::optional<ViewAnalysis> ViewAnalysis::OfTexts(const ImageTexts& texts) {
    ImageValues values{};
    double precision = DragPrecision;
    try {
        for (std::size_t index = 0; index < texts.size(); ++index) {
            const NumberReading reading = ReadNumber(texts[index]);
            if (!reading.IsNumber)
                return std::nullopt;
            values[index] = reading.Value;
            precision = std::min(precision, HalfUnitTyped(texts[index]));
        }
    } catch (const FloatFault&) {
        return std::nullopt; // beyond the doubles' range: no number the panel holds
    }
    return ViewAnalysis(values, precision);
}

ViewAnalysis::ViewAnalysis(const ImageValues& values, double precision) {
    Extended scale;
    for (std::size_t index = 0; index < values.size(); ++index) {
        m_[index] = Extended(values[index]);
        scale = std::max(scale, Abs(m_[index]), [](const Extended& a, const Extended& b) { return a < b; });
    }
    const Extended known = std::max(Extended(precision), scale * RelativeFloor,
                                    [](const Extended& a, const Extended& b) { return a < b; });
    const Extended root2 = Sqrt(Extended(2));
    const Extended root6 = Sqrt(Extended(6));
    for (std::size_t axis = 0; axis < 3; ++axis)
        lengths_[axis] = Sqrt(Square(m_[2 * axis]) + Square(m_[2 * axis + 1]));

    // The kernel is the cross product of M's rows; its length is s1 s2.
    const Extended ix = m_[0], iy = m_[1], jx = m_[2], jy = m_[3], kx = m_[4], ky = m_[5];
    kernel_ = {jx * ky - kx * jy, kx * iy - ix * ky, ix * jy - jx * iy};
    const Extended product = Sqrt(Square(kernel_[0]) + Square(kernel_[1]) + Square(kernel_[2]));
    // The eigenvalues of M M^T are (F + S +- D) / 2; D = s1^2 - s2^2 is taken from its own root,
    // so that a view near orthogonal loses nothing to cancellation.
    const RowProducts rows = RowProductsOf(m_);
    const Extended spread = Sqrt(Square(rows.First - rows.Second) + Extended(4) * Square(rows.Mixed));
    const Extended larger = (rows.First + rows.Second + spread) / Extended(2);
    sigma1_ = Sqrt(larger);
    if (sigma1_ == Extended())
        return; // every image at the origin
    sigma2_ = product / sigma1_;
    // Numbers each off by up to `known` move a singular value by at most sqrt(6) times it.
    if (sigma2_ <= root6 * known) {
        rank_ = 1;
        return;
    }
    rank_ = 2;

    // sin = s2 / s1 and cos = sqrt(D / s1^2); the arcsine of the smaller keeps its precision.
    const Extended sine = sigma2_ / sigma1_;
    const Extended cosine = Sqrt(spread / larger);
    angle_ = sine <= cosine ? Degrees(ArcSine(sine)) : Extended(90) - Degrees(ArcSine(cosine));

    if (spread / (sigma1_ + sigma2_) <= Extended(2) * root6 * known) {
        kind_ = Kind::Orthogonal;
        angle_ = Extended(90);
        const Extended same = Extended(2) * root2 * known;
        for (int axis = 0; axis < 3; ++axis) {
            if (lengths_[static_cast<std::size_t>(axis)] <= root2 * known) {
                name_ = Name::AlongAxis;
                axis_ = axis;
                return;
            }
        }
        int equalPairs = 0;
        for (std::size_t axis = 0; axis < 3; ++axis)
            equalPairs += Abs(lengths_[axis] - lengths_[(axis + 1) % 3]) <= same ? 1 : 0;
        name_ = equalPairs >= 2 ? Name::Isometric : equalPairs == 1 ? Name::Dimetric : Name::Trimetric;
        return;
    }

    kind_ = Kind::Oblique;
    // A coordinate plane lies parallel to the drawing plane when its two axes are drawn at right
    // angles and at the cube's edge s2.
    const Extended near = Extended(4) * known;
    for (int axis = 0; axis < 3; ++axis) {
        const auto p = static_cast<std::size_t>((axis + 1) % 3);
        const auto q = static_cast<std::size_t>((axis + 2) % 3);
        const Extended dot = m_[2 * p] * m_[2 * q] + m_[2 * p + 1] * m_[2 * q + 1];
        if (Abs(lengths_[p] - sigma2_) > near || Abs(lengths_[q] - sigma2_) > near ||
            Abs(dot) > Extended(3) * known * (lengths_[p] + lengths_[q]))
            continue;
        axis_ = axis;
        const Extended depth = lengths_[static_cast<std::size_t>(axis)];
        const bool full = Abs(depth - sigma2_) <= near;
        if (axis == 2)
            name_ = full ? Name::Military : Name::Planometric;
        else if (full)
            name_ = Name::Cavalier;
        else if (Abs(depth - sigma2_ / Extended(2)) <= near)
            name_ = Name::Cabinet;
        else
            name_ = Name::PlaneParallel;
        return;
    }
}

double ViewAnalysis::RaysAngle() const {
    return static_cast<double>(angle_);
}

std::array<double, 3> ViewAnalysis::Foreshortenings() const {
    if (rank_ < 2)
        return {};
    return {static_cast<double>(lengths_[0] / sigma2_), static_cast<double>(lengths_[1] / sigma2_),
            static_cast<double>(lengths_[2] / sigma2_)};
}

std::array<double, 3> ViewAnalysis::SeenFrom() const {
    if (rank_ < 2)
        return {};
    const Extended largest = std::max({Abs(kernel_[0]), Abs(kernel_[1]), Abs(kernel_[2])},
                                      [](const Extended& a, const Extended& b) { return a < b; });
    return {static_cast<double>(kernel_[0] / largest), static_cast<double>(kernel_[1] / largest),
            static_cast<double>(kernel_[2] / largest)};
}

ViewAnalysis::ImageValues ViewAnalysis::Orthogonal() const {
    assert(rank_ == 2);
    // s2 U V^T = s2 (M M^T)^(-1/2) M, and for the 2 x 2 matrix G = M M^T with s = sqrt(det G) =
    // s1 s2 and t = sqrt(trace G + 2 s) = s1 + s2, G^(-1/2) = (adj G + s I) / (s t). So the
    // images are mixed by (adj G + s I) / (s1 (s1 + s2)): an invertible 2 x 2 matrix, which
    // keeps the kernel.
    const RowProducts rows = RowProductsOf(m_);
    const Extended product = sigma1_ * sigma2_;
    const Extended divisor = sigma1_ * (sigma1_ + sigma2_);
    const Extended xx = (rows.Second + product) / divisor;
    const Extended xy = -rows.Mixed / divisor;
    const Extended yy = (rows.First + product) / divisor;
    ImageValues images{};
    for (std::size_t axis = 0; axis < 3; ++axis) {
        images[2 * axis] = StoreDouble(xx * m_[2 * axis] + xy * m_[2 * axis + 1]);
        images[2 * axis + 1] = StoreDouble(xy * m_[2 * axis] + yy * m_[2 * axis + 1]);
    }
    return images;
}

std::string ViewAnalysis::AngleText(double degrees) {
    return DecimalText(Extended(degrees), 1) + "°";
}

std::string ViewAnalysis::FigureText(double value) {
    return Figure(Extended(value));
}

std::string ViewAnalysis::Figures() const {
    return std::string("x : y : z = ") + Figure(lengths_[0] / sigma2_) + " : " +
           Figure(lengths_[1] / sigma2_) + " : " + Figure(lengths_[2] / sigma2_);
}

std::string ViewAnalysis::Direction() const {
    const Extended largest = std::max({Abs(kernel_[0]), Abs(kernel_[1]), Abs(kernel_[2])},
                                      [](const Extended& a, const Extended& b) { return a < b; });
    return "(" + DecimalText(kernel_[0] / largest, 2) + ", " + DecimalText(kernel_[1] / largest, 2) + ", " +
           DecimalText(kernel_[2] / largest, 2) + ")";
}

std::string ViewAnalysis::NameWord(Name name) {
    // The words are the command line's facts, in English; the sentences translate them.
    switch (name) {
    case Name::Isometric:
        return MarkedIn("view", "isometric");
    case Name::Dimetric:
        return MarkedIn("view", "dimetric");
    case Name::Trimetric:
        return MarkedIn("view", "trimetric");
    case Name::AlongAxis:
        return "along an axis";
    case Name::Cavalier:
        return "cavalier";
    case Name::Cabinet:
        return "cabinet";
    case Name::Military:
        return "military";
    case Name::Planometric:
        return "planometric";
    case Name::PlaneParallel:
    case Name::None:
        break;
    }
    return "";
}

std::string ViewAnalysis::PlaneName() const {
    static constexpr const char* planes[] = {Marked("yz plane"), Marked("xz plane"), Marked("xy plane")};
    assert(axis_ >= 0 && axis_ < 3);
    return Tr(planes[axis_]);
}

namespace {

bool HasClassicObliqueName(ViewAnalysis::Name name) {
    return name == ViewAnalysis::Name::Cavalier || name == ViewAnalysis::Name::Cabinet ||
           name == ViewAnalysis::Name::Military || name == ViewAnalysis::Name::Planometric;
}

// An orthogonal view's name as the line and the sentence say it, after "Orthogonal, ".
std::string OrthogonalName(ViewAnalysis::Name name) {
    return TrIn("view", ViewAnalysis::NameWord(name));
}

// An oblique view's classic name as it opens the line ("Cavalier, rays at …").
std::string ObliqueLead(ViewAnalysis::Name name) {
    switch (name) {
    case ViewAnalysis::Name::Cavalier:
        return TrIn("view line", "Cavalier");
    case ViewAnalysis::Name::Cabinet:
        return TrIn("view line", "Cabinet");
    case ViewAnalysis::Name::Military:
        return TrIn("view line", "Military");
    case ViewAnalysis::Name::Planometric:
        return TrIn("view line", "Planometric");
    default:
        return TrIn("view line", "Oblique");
    }
}

// An oblique view's sentence with a classic name: the plane that lies true and the rays' angle.
const char* ClassicObliqueSentence(ViewAnalysis::Name name) {
    switch (name) {
    case ViewAnalysis::Name::Cavalier:
        return Marked(
            "Cavalier projection: oblique, the {plane} parallel to the drawing plane and the rays at "
            "{angle} to it; foreshortenings {figures}; seen from {direction}");
    case ViewAnalysis::Name::Cabinet:
        return Marked(
            "Cabinet projection: oblique, the {plane} parallel to the drawing plane and the rays at "
            "{angle} to it; foreshortenings {figures}; seen from {direction}");
    case ViewAnalysis::Name::Military:
        return Marked(
            "Military projection: oblique, the {plane} parallel to the drawing plane and the rays at "
            "{angle} to it; foreshortenings {figures}; seen from {direction}");
    case ViewAnalysis::Name::Planometric:
        return Marked(
            "Planometric projection: oblique, the {plane} parallel to the drawing plane and the rays at "
            "{angle} to it; foreshortenings {figures}; seen from {direction}");
    default:
        return Marked(
            "Oblique projection: the {plane} parallel to the drawing plane and the rays at {angle} to "
            "it; foreshortenings {figures}; seen from {direction}");
    }
}

} // namespace

std::string ViewAnalysis::Line() const {
    switch (kind_) {
    case Kind::Degenerate:
        return rank_ == 0 ? Tr("Degenerate: i', j' and k' are all zero")
                          : Tr("Degenerate: i', j' and k' lie on one line");
    case Kind::Orthogonal:
        if (name_ == Name::AlongAxis)
            return Filled(Tr("Orthogonal, along the {axis} axis; {figures}; seen from {direction}"),
                          {{"axis", AxisLetters[axis_]}, {"figures", Figures()}, {"direction", Direction()}});
        return Filled(Tr("Orthogonal, {name}; {figures}; seen from {direction}"),
                      {{"name", OrthogonalName(name_)}, {"figures", Figures()}, {"direction", Direction()}});
    case Kind::Oblique:
        break;
    }
    // The plane that lies true is left to the sentence: the strip has room for the name alone.
    return Filled(Tr("{name}, rays at {angle} to the plane; {figures}; seen from {direction}"),
                  {{"name", ObliqueLead(HasClassicObliqueName(name_) ? name_ : Name::None)},
                   {"angle", DecimalText(angle_, 1) + "°"},
                   {"figures", Figures()},
                   {"direction", Direction()}});
}

std::string ViewAnalysis::Sentence() const {
    const std::vector<Placeholder> facts{{"figures", Figures()}, {"direction", Direction()}};
    switch (kind_) {
    case Kind::Degenerate:
        return rank_ == 0
                   ? Tr("Degenerate projection: i', j' and k' are all zero, so the box is drawn as a point")
                   : Tr("Degenerate projection: i', j' and k' lie on one line, so the box is drawn flat");
    case Kind::Orthogonal: {
        std::vector<Placeholder> values = facts;
        if (name_ == Name::AlongAxis) {
            values.push_back({"axis", AxisLetters[axis_]});
            return Filled(
                Tr("Orthogonal projection straight along the {axis} axis: the rays are at right angles to "
                   "the drawing plane; foreshortenings {figures}; seen from {direction}"),
                values);
        }
        values.push_back({"name", OrthogonalName(name_)});
        return Filled(Tr("Orthogonal projection, {name}: the rays are at right angles to the drawing plane; "
                         "foreshortenings {figures}; seen from {direction}"),
                      values);
    }
    case Kind::Oblique:
        break;
    }
    std::vector<Placeholder> values = facts;
    values.push_back({"angle", DecimalText(angle_, 1) + "°"});
    if (name_ == Name::None)
        return Filled(
            Tr("Oblique projection: the rays meet the drawing plane at {angle}; foreshortenings {figures}; "
               "seen from {direction}"),
            values);
    values.push_back({"plane", PlaneName()});
    return Filled(Tr(ClassicObliqueSentence(HasClassicObliqueName(name_) ? name_ : Name::None)), values);
}

std::string ViewLine(const Scene& scene) {
    if (scene.Projection.Kind != ProjectionChoice::Parallel)
        return scene.Projection.Description();
    ViewAnalysis::ImageTexts texts;
    std::copy_n(scene.Texts.begin() + FirstProjectionField, texts.size(), texts.begin());
    const std::optional<ViewAnalysis> analysis = ViewAnalysis::OfTexts(texts);
    return analysis ? analysis->Line() : std::string();
}

std::string ViewSentence(const Scene& scene) {
    if (scene.Projection.Kind != ProjectionChoice::Parallel)
        return scene.Projection.Description();
    ViewAnalysis::ImageTexts texts;
    std::copy_n(scene.Texts.begin() + FirstProjectionField, texts.size(), texts.begin());
    const std::optional<ViewAnalysis> analysis = ViewAnalysis::OfTexts(texts);
    return analysis ? analysis->Sentence() : std::string();
}
