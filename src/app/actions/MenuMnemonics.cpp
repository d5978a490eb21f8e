// Mnemonics handed out at the moment a menu opens, when all its entries are known.

#include "MenuMnemonics.h"

#include <QAction>
#include <QMenu>
#include <QSet>

#include <vector>

namespace {

// The text this unit last gave the action, kept on the action so that its next menu can tell
// its own mnemonic from the owner's.
constexpr const char* GivenText = "vexlarGivenMnemonicText";

// Where the mnemonic's marker stands in the text, or -1. "&&" is a literal ampersand.
qsizetype MarkerAt(const QString& text) {
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (text[at] != QLatin1Char('&'))
            continue;
        if (text[at + 1] != QLatin1Char('&'))
            return at;
        ++at;
    }
    return -1;
}

// The places of the letters and digits a mnemonic may take, words' first letters first.
std::vector<qsizetype> Candidates(const QString& text) {
    std::vector<qsizetype> initials;
    std::vector<qsizetype> others;
    bool wordStart = true;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text[at];
        if (character == QLatin1Char('&') && at + 1 < text.size() && text[at + 1] == QLatin1Char('&')) {
            ++at;
            wordStart = false;
            continue;
        }
        if (character.isLetterOrNumber())
            (wordStart ? initials : others).push_back(at);
        wordStart = !character.isLetterOrNumber();
    }
    initials.insert(initials.end(), others.begin(), others.end());
    return initials;
}

} // namespace

void GiveMnemonics(QMenu& menu, const QList<QAction*>& leftAlone) {
    std::vector<QAction*> without;
    QSet<QChar> taken;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        if (QMenu* submenu = action->menu())
            GiveMnemonics(*submenu);
        QString text = action->text();
        // Ours from an earlier menu: taken back, to be chosen again for this one.
        if (action->property(GivenText).toString() == text && MarkerAt(text) >= 0) {
            text.remove(MarkerAt(text), 1);
            action->setText(text);
        }
        const qsizetype marker = MarkerAt(text);
        const bool mine = !leftAlone.contains(action);
        // A letter an earlier entry has is no mnemonic at all: the key would only move between
        // the two. The entry chooses another, as one without a mnemonic does.
        if (marker >= 0 && mine && taken.contains(text[marker + 1].toCaseFolded())) {
            text.remove(marker, 1);
            action->setText(text);
            action->setProperty(GivenText, text);
        } else if (marker >= 0) {
            taken.insert(text[marker + 1].toCaseFolded());
            continue;
        }
        if (action->isEnabled() && mine)
            without.push_back(action);
    }
    // The entry with the fewest letters left chooses first, so that a short word such as "Stop"
    // is not left without one by a longer entry that had others to choose from.
    const auto freeLetters = [&taken](const QAction* action) {
        QSet<QChar> letters;
        const QString text = action->text();
        for (const qsizetype at : Candidates(text))
            if (!taken.contains(text[at].toCaseFolded()))
                letters.insert(text[at].toCaseFolded());
        return letters.size();
    };
    while (!without.empty()) {
        auto next = without.begin();
        for (auto each = without.begin(); each != without.end(); ++each)
            if (freeLetters(*each) < freeLetters(*next))
                next = each;
        QAction* action = *next;
        without.erase(next);
        QString text = action->text();
        for (const qsizetype at : Candidates(text)) {
            const QChar key = text[at].toCaseFolded();
            if (taken.contains(key))
                continue;
            taken.insert(key);
            text.insert(at, QLatin1Char('&'));
            action->setText(text);
            action->setProperty(GivenText, text);
            break;
        }
    }
}
