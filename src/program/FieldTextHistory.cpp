// The history of field texts that the program set, step by step.

#include "FieldTextHistory.h"

#include <algorithm>

void FieldTextHistory::Record(Step before) {
    if (before.empty())
        return;
    steps_.push_back(std::move(before));
    undone_.clear();
}

bool FieldTextHistory::CanUndo(int field) const {
    return !steps_.empty() && std::any_of(steps_.back().begin(), steps_.back().end(),
                                          [field](const FieldText& text) { return text.Field == field; });
}

FieldTextHistory::Step FieldTextHistory::Undo() {
    if (steps_.empty())
        return {};
    Step latest = std::move(steps_.back());
    steps_.pop_back();
    return latest;
}

FieldTextHistory::Step FieldTextHistory::Now(const Step& step,
                                             const std::function<std::string(int field)>& textNow) {
    Step now;
    for (const FieldText& text : step)
        now.push_back({text.Field, textNow(text.Field)});
    return now;
}

FieldTextHistory::Step FieldTextHistory::Undo(const std::function<std::string(int field)>& textNow) {
    Step latest = Undo();
    if (!latest.empty())
        undone_.push_back(Now(latest, textNow));
    return latest;
}

FieldTextHistory::Step FieldTextHistory::Redo(const std::function<std::string(int field)>& textNow) {
    if (undone_.empty())
        return {};
    Step latest = std::move(undone_.back());
    undone_.pop_back();
    steps_.push_back(Now(latest, textNow));
    return latest;
}
