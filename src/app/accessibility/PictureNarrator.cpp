// The picture's description on the program's throttle, with the desktop's clock and a timer for
// words that must wait.

#include "PictureNarrator.h"

#include "Graph3d_2005.h"
#include "RunControls.h"

#include <QAccessible>
#include <QWidget>

#include <algorithm>

// Passes descriptions of the picture through a throttle and tells accessibility clients when the
// words change. Describe either says the words at once or starts the single-shot timer, whose end
// calls SayDue; both finish in Told. Every time given to the throttle is read from clock_, which
// must therefore run before the first Describe.
PictureNarrator::PictureNarrator(QWidget& picture)
    : QObject(&picture), picture_(picture), throttle_(RunControls::EmptyPicture) {
    setObjectName(QStringLiteral("PictureNarrator"));
    clock_.start();
    delay_.setSingleShot(true);
    connect(&delay_, &QTimer::timeout, this, &PictureNarrator::SayDue);
}

PictureNarrator* PictureNarrator::Of(const QObject* picture) {
    return picture != nullptr ? picture->findChild<PictureNarrator*>(QString(), Qt::FindDirectChildrenOnly)
                              : nullptr;
}

PictureNarrator* PictureNarrator::OfView() {
    return Draw3D != nullptr ? Of(Draw3D->Image) : nullptr;
}

void PictureNarrator::Describe(const QString& description) {
    if (throttle_.Describe(description.toStdString(), clock_.elapsed()))
        Told();
    else if (throttle_.Waiting() && !delay_.isActive())
        delay_.start(static_cast<int>(std::max<qint64>(0, throttle_.DueAt() - clock_.elapsed())));
}

void PictureNarrator::SayDue() {
    if (throttle_.SayDue(clock_.elapsed()))
        Told();
    else if (throttle_.Waiting()) // the timer came a little early
        delay_.start(static_cast<int>(std::max<qint64>(0, throttle_.DueAt() - clock_.elapsed())));
}

void PictureNarrator::Told() {
    QAccessibleEvent changed(&picture_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    emit Said(Description());
}
