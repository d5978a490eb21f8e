// The desktop's menus and keys from the table of commands: each window's menu holds the table's
// entries in its order with their keys, the view's keys start a run as "Start" does, "Copy link
// to this scene" asks once for the page's address, and Redo sits beside Undo in the panel's menu.

#include "AppTestSupport.h"

#include "CommandActions.h"
#include "CommandTable.h"
#include "DesktopCommands.h"
#include "PanelProjection.h"
#include "PanelScene.h"
#include "RunControl.h"
#include "SceneLink.h"
#include "SceneLinkCopy.h"
#include "ViewActions.h"

#include <QClipboard>
#include <QInputDialog>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>

namespace {

QMenu* OpenViewMenu() {
    return Draw3D->findChild<ViewActions*>()->ShowMenu(Draw3D->mapToGlobal(QPoint(10, 10)));
}

QMenu* OpenPanelMenu() {
    return Control_Panel->findChild<PanelActions*>()->ShowMenu(*Control_Panel,
                                                               Control_Panel->mapToGlobal(QPoint(20, 12)));
}

// The identifiers of the menu's entries in order, a submenu's after its own.
QStringList IdsIn(const QMenu& menu) {
    QStringList ids;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        if (action->menu() != nullptr) {
            ids << action->menu()->objectName() << IdsIn(*action->menu());
            continue;
        }
        ids << action->objectName();
    }
    return ids;
}

QAction* EntryIn(const QMenu& menu, const QString& id) {
    for (QAction* action : menu.actions()) {
        if (action->objectName() == id)
            return action;
        if (action->menu() != nullptr)
            if (QAction* inner = EntryIn(*action->menu(), id))
                return inner;
    }
    return nullptr;
}

// The table's entries of the window on the desktop that show now, in order.
QStringList TableIds(CommandWindow window, const CommandState& state) {
    QStringList ids;
    for (const Command* command : CommandTable::Of(window, CommandFaces::Desktop))
        if (command->Kind != CommandKind::Keys && command->StatusIn(state).Shown)
            ids << QString::fromStdString(command->Id);
    return ids;
}

// The dialog that asks for the page's address, while it is shown; one answered before may wait
// for its deletion.
QInputDialog* AddressDialog() {
    for (QInputDialog* dialog : Draw3D->findChildren<QInputDialog*>(QStringLiteral("PageAddress")))
        if (dialog->isVisible())
            return dialog;
    return nullptr;
}

QSettings ProgramSettings() {
    return QSettings(QStringLiteral("vexlar"), QStringLiteral("vexlar"));
}

} // namespace

class CommandMenuTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(settingsFolder_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder_.path());
    }
    void init() {
        ProgramSettings().clear();
        CreateWindowsPacedByTest();
        Draw3D->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Draw3D));
    }
    void cleanup() {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            menu->close();
        DestroyWindows();
    }

    // Both menus hold the table's entries in its order, with its keys, without a run and in a
    // paused one, and every key of the table answers in its window.
    void menusAreTheTables() {
        std::optional<TickDriver> driver;
        QStringList found;
        driver.emplace([&](int tick) {
            if (tick == 5)
                Runs().Pause();
            if (tick != 7)
                return;
            const CommandState state = CommandStateNow();
            QMenu* view = OpenViewMenu();
            found << QStringLiteral("view: ") + (IdsIn(*view) == TableIds(CommandWindow::View, state)
                                                     ? "same"
                                                     : IdsIn(*view).join(','));
            view->close();
            QMenu* panel = OpenPanelMenu();
            found << QStringLiteral("panel: ") + (IdsIn(*panel) == TableIds(CommandWindow::Panel, state)
                                                      ? "same"
                                                      : IdsIn(*panel).join(','));
            panel->close();
            Runs().Stop();
        });
        const CommandState idle = CommandStateNow();
        QMenu* view = OpenViewMenu();
        QCOMPARE(IdsIn(*view), TableIds(CommandWindow::View, idle));
        view->close();
        QMenu* panel = OpenPanelMenu();
        QCOMPARE(IdsIn(*panel), TableIds(CommandWindow::Panel, idle));
        panel->close();
        ClickStart();
        QCOMPARE(found, (QStringList{QStringLiteral("view: same"), QStringLiteral("panel: same")}));

        // The table's key texts are Qt's own: each reads as one key and writes back the same.
        for (const Command& command : CommandTable::All()) {
            const QList<QKeySequence> keys = KeysOf(command);
            for (qsizetype key = 0; key < keys.size(); ++key)
                QCOMPARE(keys[key].toString(QKeySequence::PortableText),
                         QString::fromStdString(command.Keys[static_cast<std::size_t>(key)]));
        }
        // Every key of the table is an action's of its window; a submenu's keys are shown beside
        // its entry and taken by the boxes.
        for (const auto& [window, widget] :
             {std::pair<CommandWindow, QWidget*>{CommandWindow::View, Draw3D},
              std::pair<CommandWindow, QWidget*>{CommandWindow::Panel, Control_Panel}})
            for (const Command* command : CommandTable::Of(window, CommandFaces::Desktop)) {
                if (command->Keys.empty() || !command->Submenu.empty() || command->Kind == CommandKind::Keys)
                    continue;
                const auto* action = widget->findChild<QAction*>(QString::fromStdString(command->Id));
                QVERIFY2(action != nullptr && widget->actions().contains(action), command->Id.c_str());
                QCOMPARE(action->shortcuts(), KeysOf(*command));
                QCOMPARE(action->shortcutContext(), Qt::WindowShortcut);
            }
    }

    void startKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("insideARun");
        QTest::newRow("F5") << int(Qt::Key_F5) << false;
        QTest::newRow("Ctrl+Return") << (Qt::CTRL | Qt::Key_Return).toCombined() << false;
        QTest::newRow("F5 during a run") << int(Qt::Key_F5) << true;
    }

    // A key of the view starts a run as "Start" does, also inside a run, with the panel hidden.
    void startKeys() {
        QFETCH(int, key);
        QFETCH(bool, insideARun);
        Control_Panel->hide();
        const QKeyCombination combination = QKeyCombination::fromCombined(key);
        int deepest = 0;
        int ticks = 0;
        TickDriver driver([&](int tick) {
            ticks = tick;
            deepest = std::max(deepest, Control_Panel->RunDepth());
            if (insideARun && tick == 10)
                PostToEventLoop(
                    [&] { QTest::keyClick(Draw3D, combination.key(), combination.keyboardModifiers()); });
        });
        if (insideARun)
            ClickStart();
        else
            QTest::keyClick(Draw3D, combination.key(), combination.keyboardModifiers());
        WaitWhileRunsDeeperThan(0);
        QCOMPARE(deepest, insideARun ? 2 : 1);
        QCOMPARE(Control_Panel->RunDepth(), 0);
        // Each run played its pictures: a run inside a run adds all of its own.
        QVERIFY2(ticks > (insideARun ? 600 : 300), qPrintable(QString::number(ticks)));
    }

    void pageAddresses_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("address");
        QTest::newRow("a course's host") << "https://course.example.org/vexlar/"
                                         << "https://course.example.org/vexlar/";
        QTest::newRow("blanks around") << "  http://192.0.2.7:8000/ "
                                       << "http://192.0.2.7:8000/";
        QTest::newRow("an old scene's fragment") << "https://h.example/v/#scene=x"
                                                 << "https://h.example/v/";
        QTest::newRow("no scheme") << "course.example.org/vexlar"
                                   << "";
        QTest::newRow("another scheme") << "ftp://course.example.org/"
                                        << "";
        QTest::newRow("no host") << "https:///vexlar"
                                 << "";
        QTest::newRow("nothing") << ""
                                 << "";
    }

    void pageAddresses() {
        QFETCH(QString, typed);
        QString problem;
        QTEST(PageAddress(typed, problem), "address");
        QFETCH(QString, address);
        QCOMPARE(problem.isEmpty(), !address.isEmpty());
    }

    // Asked once, refused when it is no web address, remembered when it is; the link is the
    // address and the panel's scene as the page's address holds it.
    void copyLinkAsksOnceForTheAddress() {
        ReportCatcher reports;
        QAction* copyLink = Draw3D->findChild<QAction*>(QStringLiteral("CopyLink"));
        QVERIFY(copyLink != nullptr);
        const auto answer = [&](const QString& typed) {
            copyLink->trigger();
            QInputDialog* dialog = AddressDialog();
            QVERIFY(dialog != nullptr);
            dialog->setTextValue(typed);
            dialog->accept();
        };
        QGuiApplication::clipboard()->clear();
        answer(QStringLiteral("course.example.org/vexlar/"));
        QTRY_COMPARE(reports.Reports.size(), std::size_t(1));
        QVERIFY2(reports.Reports.front().Text.contains(QStringLiteral("is no web address")),
                 qPrintable(reports.Reports.front().Text));
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
        QVERIFY(!ProgramSettings().contains(PageAddressSettingKey()));

        answer(QStringLiteral("https://course.example.org/vexlar/"));
        const QString page = QStringLiteral("https://course.example.org/vexlar/");
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 page + QString::fromStdString(SceneLink::Fragment(TypedScene(*Control_Panel))));
        QCOMPARE(ProgramSettings().value(PageAddressSettingKey()).toString(), page);

        // Remembered: no question, and the link follows the panel.
        Control_Panel->EditA1->setText(QStringLiteral("-1.5"));
        copyLink->trigger();
        QVERIFY(AddressDialog() == nullptr);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 page + QString::fromStdString(SceneLink::Fragment(TypedScene(*Control_Panel))));
        QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("-1.5")));
        QCOMPARE(reports.Reports.size(), std::size_t(1));
    }

    // Redo beside Undo: off with its reason until an undo, then it sets the view again.
    void redoSitsBesideUndo() {
        const auto entry = [](const char* id) {
            QMenu* menu = OpenPanelMenu();
            QAction* action = EntryIn(*menu, QString::fromLatin1(id));
            const auto state = std::make_pair(action != nullptr && action->isEnabled(),
                                              action != nullptr ? action->toolTip() : QString());
            menu->close();
            return state;
        };
        QCOMPARE(entry("RedoFieldTexts"),
                 std::make_pair(false, QStringLiteral("Nothing undone is left to redo")));
        const QString typed = Control_Panel->EditI1->text();
        ProjectionOf(*Control_Panel).ChooseStandardView(0);
        const QString standard = Control_Panel->EditI1->text();
        QVERIFY(standard != typed);
        QMenu* menu = OpenPanelMenu();
        EntryIn(*menu, QStringLiteral("UndoFieldTexts"))->trigger();
        menu->close();
        QCOMPARE(Control_Panel->EditI1->text(), typed);
        QCOMPARE(entry("RedoFieldTexts").first, true);
        // Beside Undo, in the same submenu, right after it.
        menu = OpenPanelMenu();
        QAction* undo = EntryIn(*menu, QStringLiteral("UndoFieldTexts"));
        QAction* redo = EntryIn(*menu, QStringLiteral("RedoFieldTexts"));
        QMenu* submenu = menu->findChild<QMenu*>(QStringLiteral("StandardViews"));
        QVERIFY(submenu != nullptr);
        const QList<QAction*> entries = submenu->actions();
        QCOMPARE(entries.indexOf(redo), entries.indexOf(undo) + 1);
        redo->trigger();
        menu->close();
        QCOMPARE(Control_Panel->EditI1->text(), standard);
    }

private:
    static RunControl& Runs() { return Control_Panel->Runs(); }
    static CommandState CommandStateNow();

    QTemporaryDir settingsFolder_;
};

CommandState CommandMenuTest::CommandStateNow() {
    return DesktopCommandState(*Control_Panel, Draw3D);
}

QTEST_MAIN(CommandMenuTest)
#include "CommandMenuTest.moc"
