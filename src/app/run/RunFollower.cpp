// The view's caption, its picture's words and the announcements of the run controls.

#include "RunFollower.h"

#include "PictureNarrator.h"
#include "RunControl.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

RunFollower::RunFollower(QWidget& view, RunControl& runs) : QObject(&view), view_(view), runs_(runs) {
    setObjectName(QStringLiteral("RunFollower"));
    connect(&runs_, &RunControl::Changed, this, &RunFollower::Follow);
    connect(qApp, &QApplication::focusChanged, this, &RunFollower::TakeBackAnnouncement);
}

void RunFollower::Follow() {
    const QString before = view_.windowTitle();
    view_.setWindowTitle(runs_.Caption());
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Qt 6.4 tells no screen reader of a new caption (6.8 does itself), and the window's name is
    // what they read out.
    if (view_.windowTitle() != before) {
        QAccessibleEvent nameChange(&view_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChange);
    }
#endif
    // The narrator is made after the window's actions; until then there is no one to tell.
    if (PictureNarrator* narrator = PictureNarrator::Of(view_.findChild<QWidget*>(QStringLiteral("Image"))))
        narrator->Describe(runs_.Description());
    const QString announcement = runs_.TakeAnnouncement();
    if (!announcement.isEmpty())
        Announce(announcement);
}

void RunFollower::Announce(const QString& words) {
    QWidget* const focus = QApplication::focusWidget();
    // On the picture its own words say where the run stands.
    if (focus == nullptr || PictureNarrator::Of(focus) != nullptr)
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(focus, words);
    QAccessible::updateAccessibility(&announcement);
#else
    // Qt 6.4 has no announcement: a reader speaks a new description of the control it is on, so
    // that control's description carries the words until the focus moves on.
    if (announcedOn_ != focus) {
        TakeBackAnnouncement();
        announcedOn_ = focus;
        ownDescription_ = focus->accessibleDescription();
    }
    focus->setAccessibleDescription(words);
    QAccessibleEvent changed(focus, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
#endif
}

void RunFollower::TakeBackAnnouncement() {
    if (announcedOn_.isNull())
        return;
    // Quietly: the reader has left the control, and its own words are no news.
    const bool blocked = announcedOn_->blockSignals(true);
    announcedOn_->setAccessibleDescription(ownDescription_);
    announcedOn_->blockSignals(blocked);
    announcedOn_.clear();
}
