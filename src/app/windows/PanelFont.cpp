// The windows' font, by pixel height, since the forms were laid out in pixels.

#include "PanelFont.h"

#include "PanelTable.h"

#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

namespace {

int Advance(QFont& font, int spacing, const QString& text) {
    font.setLetterSpacing(QFont::PercentageSpacing, spacing);
    return QFontMetrics(font).horizontalAdvance(text);
}

} // namespace

QFont PanelFont(int pixelSize) {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Nimbus Sans"),
                      QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("sans-serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

QFont FittingPanelFont(int pixelSize, const QString& text, int width) {
    QFont font = PanelFont(pixelSize);
    const int natural = Advance(font, 100, text);
    if (natural <= width)
        return font;
    // The widest spacing that fits, found near where the text's advance puts it: a percentage
    // spacing scales every advance, up to the pixel rounding of each glyph. Trying every
    // spacing from 100 % down cost a start-up up to 16 layouts a label.
    int spacing = std::clamp(100 * width / natural, NarrowestLetterSpacing, 99);
    if (Advance(font, spacing, text) <= width) {
        while (spacing < 99 && Advance(font, spacing + 1, text) <= width)
            ++spacing;
    } else {
        while (spacing > NarrowestLetterSpacing && Advance(font, spacing - 1, text) > width)
            --spacing;
        spacing = std::max(spacing - 1, NarrowestLetterSpacing);
    }
    font.setLetterSpacing(QFont::PercentageSpacing, spacing);
    return font;
}
