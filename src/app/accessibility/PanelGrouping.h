#pragma once
// How the panel's controls belong together for a screen reader, though nothing frames them on
// the screen: the groups under the headings "Box", "Projection" and "Scale", and each row's
// label with every box of its row. It lives as a child of the panel, for the panel's
// accessible interfaces to find.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QLabel;
class QWidget;
class TControl_Panel;

class PanelGrouping : public QObject {
    Q_OBJECT

public:
    struct Group {
        QLabel* Heading = nullptr;
        QList<QWidget*> Members; // in reading order: the heading, then each row's label and boxes
    };

    explicit PanelGrouping(TControl_Panel& panel);

    // The grouping of the window that holds control, or nullptr.
    static PanelGrouping* Of(const QWidget* control);

    const QList<Group>& Groups() const { return groups_; }
    // The group that holds control, or -1 when it stands alone on the panel.
    int GroupOf(const QWidget* control) const;
    // The label of the row that holds field, or nullptr.
    QLabel* RowLabelOf(const QWidget* field) const;
    // The boxes of the row that label names, left to right; none for another label.
    QList<QWidget*> RowOf(const QLabel* label) const;

private:
    struct Row {
        QLabel* Label = nullptr;
        QList<QWidget*> Fields;
    };
    QList<Group> groups_;
    QList<Row> rows_;
};
