// Accessible names, relations and interfaces for both windows' controls.

#include "PanelAccessibility.h"

#include "ControlPanel.h"
#include "FieldAccessible.h"
#include "FormControl.h"
#include "Graph3d_2005.h"
#include "PanelControlAccessible.h"
#include "PanelGrouping.h"
#include "PanelTable.h"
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
#include <QSlider>

#include <string_view>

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
    const QString numberHint = FormText(NumberHint);
    FormControl<QLabel>(panel, NumberHintWidget)->setAccessibleDescription(numberHint);
    const auto fields = panel.SceneFields();
    for (int field = 0; field < SceneFieldCount; ++field) {
        QLineEdit* edit = fields[static_cast<std::size_t>(field)];
        edit->setAccessibleName(QString::fromStdString(PanelFieldName(field)));
        edit->setAccessibleDescription(numberHint);
    }
    auto* bar = FormControl<QSlider>(panel, PanelSpeedBar.Widget);
    bar->setAccessibleName(FormText(PanelSpeedBar.Name));

    // A row's label ("A =", "i'  =") belongs to the boxes right of it: its buddy is the first,
    // the one its shortcut would reach, and the grouping relates it to them all. The bar's ends
    // say which way is fast, so they label the bar with "Speed".
    new PanelGrouping(panel);
    for (const PanelRow& row : PanelRows)
        FormControl<QLabel>(panel, row.LabelWidget)
            ->setBuddy(fields[static_cast<std::size_t>(row.FirstField)]);
    for (const std::string_view label : PanelSpeedBar.LabelWidgets)
        FormControl<QLabel>(panel, label)->setBuddy(bar);

    // The bar's description follows its value, for readers that take no value text.
    QObject::connect(bar, &QAbstractSlider::valueChanged, bar, [bar] {
        QAccessibleEvent changed(bar, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    });
}

void DescribeViewPicture(TDraw3D& view) {
    new PictureNarrator(*view.Image);
    view.Image->setFocusPolicy(Qt::StrongFocus);
}
