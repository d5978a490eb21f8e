// The panel's groups and rows, as the panel's layout shows them.

#include "PanelGrouping.h"

#include "ControlPanel.h"

#include <QLabel>

// Builds two tables from the panel's controls once, and the lookups below only search them. rows_
// pairs a label with its edit boxes, and groups_ holds a heading with the controls under it. The
// panel's controls must exist before this runs, because their pointers are copied here. The object
// is a child of the panel, which is how Of finds it again from a control.
PanelGrouping::PanelGrouping(TControl_Panel& panel) : QObject(&panel) {
    setObjectName(QStringLiteral("PanelGrouping"));
    TControl_Panel& p = panel;
    rows_ = {
        {p.StaticText1, {p.EditA1, p.EditA2, p.EditA3}},
        {p.StaticText3, {p.EditB1, p.EditB2, p.EditB3}},
        {p.StaticText5, {p.EditC1, p.EditC2, p.EditC3}},
        {p.StaticText6, {p.EditD1, p.EditD2, p.EditD3}},
        {p.StaticText2, {p.EditAc1, p.EditAc2, p.EditAc3}},
        {p.StaticText7, {p.EditBc1, p.EditBc2, p.EditBc3}},
        {p.StaticText8, {p.EditCc1, p.EditCc2, p.EditCc3}},
        {p.StaticText9, {p.EditDc1, p.EditDc2, p.EditDc3}},
        {p.StaticText11, {p.EditI1, p.EditI2}},
        {p.StaticText12, {p.EditJ1, p.EditJ2}},
        {p.StaticText13, {p.EditK1, p.EditK2}},
        {p.StaticText15, {p.EditX1, p.EditX2}},
        {p.StaticText16, {p.EditY1, p.EditY2}},
    };
    // Each heading stands over the rows of its group: the corners, i' to k', the window.
    const std::pair<QLabel*, QList<int>> groups[] = {
        {p.StaticText4, {0, 1, 2, 3, 4, 5, 6, 7}},
        {p.StaticText10, {8, 9, 10}},
        {p.StaticText14, {11, 12}},
    };
    // The numbers are positions in rows_, so a row inserted there shifts those after it: 8, 9 and
    // 10 are the rows of StaticText11, StaticText12 and StaticText13.
    for (const auto& [heading, rowNumbers] : groups) {
        QList<QWidget*> members;
        for (const int row : rowNumbers) {
            members.append(rows_[row].Label);
            members.append(rows_[row].Fields);
        }
        // The heading goes in first and is not in members, so the loop cannot add it twice.
        Group group{heading, {heading}};
        // The panel's own order of children, so a reader walks a group as it walks the panel.
        for (QObject* child : panel.children())
            if (members.contains(child))
                group.Members.append(static_cast<QWidget*>(child));
        groups_.append(group);
    }
}

PanelGrouping* PanelGrouping::Of(const QWidget* control) {
    return control != nullptr
               ? control->window()->findChild<PanelGrouping*>(QString(), Qt::FindDirectChildrenOnly)
               : nullptr;
}

// A heading counts as a member of its own group; -1 means the control is in none.
int PanelGrouping::GroupOf(const QWidget* control) const {
    for (int group = 0; group < groups_.size(); ++group)
        if (groups_[group].Members.contains(control))
            return group;
    return -1;
}

// Only edit boxes match: a row's own label gives nullptr.
QLabel* PanelGrouping::RowLabelOf(const QWidget* field) const {
    for (const Row& row : rows_)
        if (row.Fields.contains(field))
            return row.Label;
    return nullptr;
}

QList<QWidget*> PanelGrouping::RowOf(const QLabel* label) const {
    for (const Row& row : rows_)
        if (row.Label == label)
            return row.Fields;
    return {};
}
