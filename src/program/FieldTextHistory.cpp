// The history of field texts that the program set, step by step.

#include "FieldTextHistory.h"

#include <algorithm>

// Keeps two stacks of steps, newest at the back: steps_ for undo and undone_ for redo. Record
// pushes onto the first and empties the second, because undone texts no longer follow from what
// the fields hold. The Undo and Redo that take textNow are one Move in opposite directions: it
// hands back the stored texts and stores the present ones. The caller writes the returned texts
// into the fields.
void FieldTextHistory::Record(Step before, std::string undoName) {
    if (before.empty())
        return;
    steps_.push_back({std::move(before), std::move(undoName)});
    undone_.clear();
}

bool FieldTextHistory::CanUndo(int field) const {
    return !steps_.empty() && std::any_of(steps_.back().Texts.begin(), steps_.back().Texts.end(),
                                          [field](const FieldText& text) { return text.Field == field; });
}

const std::string& FieldTextHistory::UndoName() const {
    static const std::string none;
    return steps_.empty() ? none : steps_.back().UndoName;
}

FieldTextHistory::Step FieldTextHistory::Undo() {
    if (steps_.empty())
        return {};
    Step latest = std::move(steps_.back().Texts);
    steps_.pop_back();
    return latest;
}

FieldTextHistory::Kept FieldTextHistory::Now(const Kept& kept,
                                             const std::function<std::string(int field)>& textNow) {
    Kept now{{}, kept.UndoName};
    for (const FieldText& text : kept.Texts)
        now.Texts.push_back({text.Field, textNow(text.Field)});
    return now;
}

FieldTextHistory::Step FieldTextHistory::Move(std::vector<Kept>& from, std::vector<Kept>& to,
                                               const std::function<std::string(int field)>& textNow) {
    if (from.empty())
        return {};
    Kept latest = std::move(from.back());
    from.pop_back();
    // The present texts must be read before the caller puts the old ones back. A field that went
    // from "1" to "2" gives "1" back here and keeps "2" for the opposite move.
    to.push_back(Now(latest, textNow));
    return std::move(latest.Texts);
}

FieldTextHistory::Step FieldTextHistory::Undo(const std::function<std::string(int field)>& textNow) {
    return Move(steps_, undone_, textNow);
}

FieldTextHistory::Step FieldTextHistory::Redo(const std::function<std::string(int field)>& textNow) {
    return Move(undone_, steps_, textNow);
}
