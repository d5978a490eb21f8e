// The desktop's link to the panel's scene, on the page's address.

#include "SceneLinkCopy.h"

#include "ControlPanel.h"
#include "FailureReport.h"
#include "PanelScene.h"
#include "QuotedText.h"
#include "SceneLink.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QSettings>
#include <QUrl>

namespace {

QSettings ProgramSettings() {
    // QSettings cannot be copied; returning the temporary directly builds it in the caller's
    // place, so keep this a single return expression.
    return QSettings(QStringLiteral("vexlar"), QStringLiteral("vexlar"));
}

// The link, once the panel's fields read as "Start" reads them.
void CopyLink(const QString& address) {
    // Called only for its throw: a field that holds no number leaves here, before the clipboard is
    // touched.
    ReadPanelScene(*Control_Panel);
    const std::string fragment = SceneLink::Fragment(TypedScene(*Control_Panel));
    // The fragment is appended as plain text, so the address must come from PageAddress, which has
    // removed any fragment of its own.
    QGuiApplication::clipboard()->setText(address + QString::fromStdString(fragment));
}

} // namespace

QString PageAddressSettingKey() {
    return QStringLiteral("view/pageAddress");
}

QString PageAddress(const QString& typed, QString& problem) {
    const QString trimmed = typed.trimmed();
    QUrl address(trimmed, QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        address.host().isEmpty()) {
        problem =
            QObject::tr("%1 is no web address of the page: it begins with https:// or http:// and a host, "
                        "as https://example.org/vexlar/ does")
                .arg(QString::fromStdString(QuotedText::Guillemets(trimmed.toStdString())));
        return {};
    }
    problem.clear();
    return address.toString(QUrl::RemoveFragment);
}

QInputDialog* CopySceneLink(QWidget& over) {
    // A scene that "Start" would refuse is reported before any question.
    bool readable = false;
    // The flag is set only after the read returns, so a throw leaves it false and tells this
    // function that a failure was reported.
    Control_Panel->ReportFailuresOf(over, [&readable] {
        ReadPanelScene(*Control_Panel);
        readable = true;
    });
    if (!readable)
        return nullptr;
    // The stored address passes the same check as a typed one. A setting that is missing, or was
    // changed into something unusable, therefore leads to the question below, and its problem text
    // is not shown.
    const QString address = ProgramSettings().value(PageAddressSettingKey()).toString();
    QString problem;
    if (!PageAddress(address, problem).isEmpty()) {
        Control_Panel->ReportFailuresOf(over, [&address] { CopyLink(address); });
        return nullptr;
    }
    auto* dialog = new QInputDialog(&over);
    dialog->setObjectName(QStringLiteral("PageAddress"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QObject::tr("Copy link to this scene"));
    dialog->setLabelText(
        QObject::tr("The address of the page that your course serves Vexlar's page at, asked "
                    "once (for example https://example.org/vexlar/):"));
    dialog->setInputMode(QInputDialog::TextInput);
    // The slot runs after this function has returned, so it captures the window as a pointer by
    // value. The dialog is the window's child and the connection's context, so the slot cannot
    // fire once the window is gone.
    QWidget* const owner = &over;
    QObject::connect(dialog, &QInputDialog::textValueSelected, dialog, [owner](const QString& typed) {
        Control_Panel->ReportFailuresOf(*owner, [&typed] {
            QString problem;
            const QString page = PageAddress(typed, problem);
            if (page.isEmpty()) {
                ReportFailure(problem);
                return;
            }
            // Saved before the copy, so the address is remembered even if the copy then fails.
            // CopyLink reads the fields again, since they may have changed while the dialog was
            // open.
            ProgramSettings().setValue(PageAddressSettingKey(), page);
            CopyLink(page);
        });
    });
    // Window-modal and without a loop of its own: a run under way goes on.
    dialog->open();
    return dialog;
}
