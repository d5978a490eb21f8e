// The panel's groups and rows, as the panel's layout shows them.

#include "PanelGrouping.h"

#include "ControlPanel.h"
#include "FormControl.h"
#include "PanelTable.h"

#include <QLabel>

PanelGrouping::PanelGrouping(TControl_Panel& panel) : QObject(&panel) {
    setObjectName(QStringLiteral("PanelGrouping"));
    const auto fields = panel.SceneFields();
    for (const PanelRow& row : PanelRows) {
        Row panelRow{FormControl<QLabel>(panel, row.LabelWidget), {}};
        for (int field = row.FirstField; field < row.FirstField + row.FieldCount; ++field)
            panelRow.Fields.append(fields[static_cast<std::size_t>(field)]);
        rows_.append(panelRow);
    }
    // A reader meets a group as the eye reads it: the heading, then row after row, each label
    // before its boxes. The tab key takes its own order, from the form.
    for (const PanelGroup& group : PanelGroups) {
        QLabel* heading = FormControl<QLabel>(panel, group.HeadingWidget);
        Group panelGroup{heading, {heading}};
        for (int row = group.FirstRow; row < group.FirstRow + group.RowCount; ++row) {
            panelGroup.Members.append(rows_[row].Label);
            panelGroup.Members.append(rows_[row].Fields);
        }
        groups_.append(panelGroup);
    }
}

PanelGrouping* PanelGrouping::Of(const QWidget* control) {
    return control != nullptr
               ? control->window()->findChild<PanelGrouping*>(QString(), Qt::FindDirectChildrenOnly)
               : nullptr;
}

int PanelGrouping::GroupOf(const QWidget* control) const {
    for (int group = 0; group < groups_.size(); ++group)
        if (groups_[group].Members.contains(control))
            return group;
    return -1;
}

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
