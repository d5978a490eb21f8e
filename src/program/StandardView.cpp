// The standard views' images of the unit vectors. Each constant is the double nearest to the
// sine or cosine it names, derived once with 60 digits and checked in the tests; the platform's
// sine and cosine differ between systems in their last bit, so they are not called here.

#include "StandardView.h"

#include "NumberTextReport.h"
#include "Translation.h"

namespace {

constexpr double Cos30 = 0.8660254037844386;
constexpr double Sin30 = 0.5;
constexpr double Cos45 = 0.7071067811865476; // also sin 45 degrees
constexpr double Cos42 = 0.7431448254773942;
constexpr double Sin42 = 0.6691306063588582;
constexpr double Cos7 = 0.992546151641322;
constexpr double Sin7 = 0.12186934340514748;

StandardView View(const char* name, std::array<double, 6> values) {
    StandardView view;
    view.Name = name;
    for (std::size_t index = 0; index < values.size(); ++index)
        view.Texts[index] = TypedText(values[index] == 0.0 ? 0.0 : values[index]); // never "-0"
    return view;
}

} // namespace

std::vector<StandardView> StandardView::All() {
    // Halving a double is exact, so half of the nearest cosine is the double nearest to half.
    return {
        View(MarkedIn("menu", "Isometric"), {-Cos30, -Sin30, Cos30, -Sin30, 0, 1}),
        View(MarkedIn("menu", "Dimetric (DIN ISO 5456-3)"), {-Cos42 / 2, -Sin42 / 2, Cos7, -Sin7, 0, 1}),
        View(MarkedIn("menu", "Military"), {-Cos45, -Cos45, Cos45, -Cos45, 0, 1}),
        View(MarkedIn("menu", "Cavalier"), {-Cos45, -Cos45, 1, 0, 0, 1}),
        View(MarkedIn("menu", "Cabinet"), {-Cos45 / 2, -Cos45 / 2, 1, 0, 0, 1}),
    };
}
