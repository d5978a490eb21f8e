#pragma once
// Undo for changes the program makes to several fields at once, such as a standard view filling
// i', j' and k' or a drag of an axis setting its image: each step keeps what the fields held
// before, so one undo puts all of them back together. Typing is not recorded here; a face's edit
// box undoes its own typing first, and comes here when it has nothing left to undo.
//
// Use: before the program sets fields, Record their present texts, with the name a menu gives the
// step's undo; to undo, take Undo() and put each text back into its field. Fields are numbered as
// a scene numbers them (SceneFieldName).

#include <functional>
#include <string>
#include <vector>

class FieldTextHistory {
public:
    struct FieldText {
        int Field = -1;
        std::string Text;
        bool operator==(const FieldText&) const = default;
    };
    using Step = std::vector<FieldText>;

    // Keeps the texts the fields hold now, just before the program changes them, and what
    // undoing them is called ("&Undo standard view"). An empty step is not kept.
    void Record(Step before, std::string undoName = {});
    // Whether a step is there to undo, and whether the latest one covers the field, so that an
    // undo asked for in that field's box undoes it.
    bool CanUndo() const { return !steps_.empty(); }
    bool CanUndo(int field) const;
    // What undoing the latest step is called, as Record was told; empty when there is none.
    const std::string& UndoName() const;
    // Takes the latest step off the history: the texts to put back. Empty when there is none.
    Step Undo();
    // Forgets every step, as when a whole scene is opened over the fields.
    void Clear() {
        steps_.clear();
        undone_.clear();
    }

    // Undo that can be redone: as Undo(), and the texts the step's fields hold now, which textNow
    // gives, are kept for a redo. A new step recorded forgets what was undone.
    Step Undo(const std::function<std::string(int field)>& textNow);
    bool CanRedo() const { return !undone_.empty(); }
    // Takes the latest undone step: the texts to put back. The fields' present texts become the
    // step the next undo takes.
    Step Redo(const std::function<std::string(int field)>& textNow);

private:
    struct Kept {
        Step Texts;
        std::string UndoName;
    };
    static Kept Now(const Kept& kept, const std::function<std::string(int field)>& textNow);
    // Takes the latest step off `from` (its texts to put back) and keeps the fields' present
    // texts, under the same name, on `to`.
    static Step Move(std::vector<Kept>& from, std::vector<Kept>& to,
                     const std::function<std::string(int field)>& textNow);

    std::vector<Kept> steps_;
    std::vector<Kept> undone_;
};
