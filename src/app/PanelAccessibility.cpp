// Accessible names, relations and interfaces for both windows' controls.

#include "PanelAccessibility.h"

#include "ControlPanel.h"
#include "FieldAccessible.h"
#include "Graph3d_2005.h"
#include "PanelControlAccessible.h"
#include "PanelGrouping.h"
#include "PanelWindowAccessible.h"
#include "PictureAccessible.h"
#include "PictureNarrator.h"
#include "RasterView.h"
#include "ReportAccessible.h"
#include "SpeedBarAccessible.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include <utility>

namespace {

QAccessibleInterface* ProgramInterface(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // Qt reads a plain top-level widget as a filler; these two are the program's windows.
    if (className == QLatin1String("TControl_Panel"))
        return new PanelWindowAccessible(static_cast<TControl_Panel*>(widget));
    if (className == QLatin1String("TDraw3D"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    // The view's beveled panel only holds the picture: a filler, not a frame inside the frame.
    if (className == QLatin1String("QFrame") && qobject_cast<TDraw3D*>(widget->parentWidget()) != nullptr)
        return new QAccessibleWidget(widget, QAccessible::Client);
    // The panel's boxes, labels and buttons, with the relations that hold between them.
    if (qobject_cast<TControl_Panel*>(widget->parentWidget()) != nullptr) {
        if (className == QLatin1String("QLineEdit"))
            return new FieldAccessible(static_cast<QLineEdit*>(widget));
        if (className == QLatin1String("QLabel"))
            return new PanelControlAccessible(widget, QAccessible::StaticText);
        if (className == QLatin1String("QPushButton"))
            return new PanelControlAccessible(widget, QAccessible::PushButton);
    }
    // The hidden memory image shows nothing; only the shown one is the picture.
    if (className == QLatin1String("RasterView") && widget->objectName() == QLatin1String("Image"))
        return new PictureAccessible(static_cast<RasterView*>(widget));
    if (className == QLatin1String("QSlider") && widget->objectName() == QLatin1String("TrackBar1"))
        return new SpeedBarAccessible(static_cast<QAbstractSlider*>(widget));
    if (className == QLatin1String("QMessageBox"))
        return new ReportAccessible(static_cast<QMessageBox*>(widget));
    // The report's OK would claim to control the report's inner workings, as "Start" would.
    if (className == QLatin1String("QPushButton") && qobject_cast<QMessageBox*>(widget->window()) != nullptr)
        return new PanelControlAccessible(widget, QAccessible::PushButton);
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(ProgramInterface);
}

void NamePanelControls(TControl_Panel& panel) {
    // The boxes carry no text of their own that says what they hold; the report's names do.
    // The small label's hint on typing numbers holds for every one of them.
    const QString numberHint = panel.StaticText19->toolTip();
    panel.StaticText19->setAccessibleDescription(numberHint);
    const auto fields = panel.SceneFields();
    for (int field = 0; field < SceneFieldCount; ++field) {
        QLineEdit* edit = fields[static_cast<std::size_t>(field)];
        edit->setAccessibleName(QString::fromStdString(SceneFieldName(field)));
        edit->setAccessibleDescription(numberHint);
    }
    panel.TrackBar1->setAccessibleName(QStringLiteral("Speed"));

    // A row's label ("A =", "i'  =") belongs to the boxes right of it: its buddy is the first,
    // the one its shortcut would reach, and the grouping relates it to them all. The bar's ends
    // say which way is fast, so they label the bar with "Speed".
    new PanelGrouping(panel);
    const std::pair<QLabel*, QWidget*> rows[] = {
        {panel.StaticText1, panel.EditA1},     {panel.StaticText3, panel.EditB1},
        {panel.StaticText5, panel.EditC1},     {panel.StaticText6, panel.EditD1},
        {panel.StaticText2, panel.EditAc1},    {panel.StaticText7, panel.EditBc1},
        {panel.StaticText8, panel.EditCc1},    {panel.StaticText9, panel.EditDc1},
        {panel.StaticText11, panel.EditI1},    {panel.StaticText12, panel.EditJ1},
        {panel.StaticText13, panel.EditK1},    {panel.StaticText15, panel.EditX1},
        {panel.StaticText16, panel.EditY1},    {panel.StaticText23, panel.TrackBar1},
        {panel.StaticText24, panel.TrackBar1}, {panel.StaticText25, panel.TrackBar1},
    };
    for (const auto& [label, control] : rows)
        label->setBuddy(control);

    // The bar's description follows its value, for readers that take no value text.
    QObject::connect(panel.TrackBar1, &QAbstractSlider::valueChanged, panel.TrackBar1,
                     [bar = panel.TrackBar1] {
                         QAccessibleEvent changed(bar, QAccessible::DescriptionChanged);
                         QAccessible::updateAccessibility(&changed);
                     });
}

void DescribeViewPicture(TDraw3D& view) {
    new PictureNarrator(*view.Image);
    view.Image->setFocusPolicy(Qt::StrongFocus);
}
