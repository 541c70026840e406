/*
 * Drives the main window through EditorFixture: each test starts a fresh fixture, sets the unsaved
 * flags in editor.state, queues answers in editor.prompts, then sends keys, clicks or close
 * requests and checks the recorded prompts, whether quitting was confirmed and the widgets'
 * contents. Widgets and actions are found by object name, so a renamed object fails the lookup
 * here. Answers must be queued before the step that asks, because the prompts hand them out in
 * order as questions come.
 */
#include "app/actionlist.h"
#include "app/mainwindow.h"
#include "common/linelist.h"
#include "support/editorfixture.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

using namespace Qt::StringLiterals;

// Qt Test runs each private slot as a test; a slot with a matching _data slot runs once per row
// that the _data slot adds.
class TestWindowKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyCommandHasItsKey_data();
    void everyCommandHasItsKey();
    void quitAsksOnlyWithUnsavedChanges_data();
    void quitAsksOnlyWithUnsavedChanges();
    void closeButtonRunsQuit_data();
    void closeButtonRunsQuit();
    void confirmedQuitEndsTheProgramAfterOneQuestion_data();
    void confirmedQuitEndsTheProgramAfterOneQuestion();
    void delInTextFieldDeletesCharacters();
    void menuPageKeysActOnlyThere_data();
    void menuPageKeysActOnlyThere();
    void editMenuActsOnItsField();
};

void TestWindowKeys::everyCommandHasItsKey_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("keys");
    QTest::newRow("new") << u"NewFileAction"_s << u"F1"_s;
    QTest::newRow("save") << u"SaveAction"_s << u"F2"_s;
    QTest::newRow("open") << u"OpenAction"_s << u"F3"_s;
    QTest::newRow("cancel") << u"CancelEditAction"_s << u"F5"_s;
    QTest::newRow("clear") << u"ClearFieldsAction"_s << u"F7"_s;
    QTest::newRow("quit") << u"QuitAction"_s << u"F10"_s;
    QTest::newRow("focus list") << u"FocusItemListAction"_s << u"Alt+C"_s;
    QTest::newRow("up") << u"MoveLineUpAction"_s << u"Ctrl+Up"_s;
    QTest::newRow("down") << u"MoveLineDownAction"_s << u"Ctrl+Down"_s;
    // A command with several shortcuts is compared as their texts joined by ", " in the order
    // shortcuts() gives them, so Ctrl+D must come before Del.
    QTest::newRow("delete") << u"DeleteLineAction"_s << u"Ctrl+D, Del"_s;
}

void TestWindowKeys::everyCommandHasItsKey()
{
    QFETCH(QString, action);
    QFETCH(QString, keys);
    EditorFixture editor;
    editor.start();
    // findChild searches the whole widget tree by object name and returns null when nothing
    // matches, hence the QVERIFY before any use.
    const QAction* found = editor.window().findChild<QAction*>(action);
    QVERIFY(found);
    QStringList texts;
    // QKeySequence::toString defaults to the portable format, so the text reads like "Ctrl+Up" on
    // every platform.
    for (const QKeySequence& key : found->shortcuts())
        texts.append(key.toString());
    QCOMPARE(texts.join(u", "_s), keys);
}

void TestWindowKeys::quitAsksOnlyWithUnsavedChanges_data()
{
    QTest::addColumn<bool>("menuChanged");
    QTest::addColumn<bool>("cfgChanged");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("quits");
    QTest::newRow("nothing unsaved") << false << false << false << 0 << true;
    // Each changed row sets only one flag, so either flag alone must be enough to bring up the
    // question; when nothing is unsaved the queued answer is never used.
    QTest::newRow("menu changed, No") << true << false << false << 1 << false;
    QTest::newRow("cfg changed, Yes") << false << true << true << 1 << true;
}

void TestWindowKeys::quitAsksOnlyWithUnsavedChanges()
{
    QFETCH(bool, menuChanged);
    QFETCH(bool, cfgChanged);
    QFETCH(bool, answer);
    QFETCH(int, questions);
    QFETCH(bool, quits);
    EditorFixture editor;
    editor.start();
    editor.state.setMenuChanged(menuChanged);
    editor.state.setCfgChanged(cfgChanged);
    editor.prompts.answerNext(answer);
    // F10 acts on every page.
    editor.find<QTabWidget>("Pages")->setCurrentIndex(1);
    // The key goes to the window rather than a focused child, so only a window-wide shortcut can
    // catch it.
    QTest::keyClick(&editor.window(), Qt::Key_F10);

    QCOMPARE(editor.prompts.count(ScriptedPrompts::Kind::Question), questions);
    // The question's text is checked only in rows that expect a question, since shown() is empty
    // otherwise.
    if (questions)
        QCOMPARE(editor.prompts.shown().first().text,
                 u"Есть несохраненные данные. Вы действительно хотите выйти?"_s);
    QCOMPARE(editor.quitConfirmed(), quits);
    // Quitting, or refusing to, leaves the menu's unsaved flag as it was set.
    QVERIFY(editor.state.menuChanged() == menuChanged);
}

void TestWindowKeys::closeButtonRunsQuit_data()
{
    QTest::addColumn<bool>("cfgChanged");
    QTest::newRow("only menu.cfg changed asks, No stays") << true;
    QTest::newRow("nothing unsaved quits at once") << false;
}

// The window itself never closes: Quit decides, and ends the program when it goes ahead.
void TestWindowKeys::closeButtonRunsQuit()
{
    QFETCH(bool, cfgChanged);
    EditorFixture editor;
    editor.start();
    editor.state.setCfgChanged(cfgChanged);
    // The No answer is used only in the row where menu.cfg is changed; with nothing unsaved no
    // question is asked.
    editor.prompts.answerNext(false);
    // close() reports false even in the row where quitting is confirmed, and the window stays
    // shown.
    QVERIFY(!editor.window().close());
    QVERIFY(editor.window().isVisible());
    QCOMPARE(editor.prompts.count(ScriptedPrompts::Kind::Question), cfgChanged ? 1 : 0);
    QCOMPARE(editor.quitConfirmed(), !cfgChanged);
}

void TestWindowKeys::confirmedQuitEndsTheProgramAfterOneQuestion_data()
{
    QTest::addColumn<bool>("byCloseButton");
    QTest::newRow("F10") << false;
    QTest::newRow("the window's close button") << true;
}

// Ending the program closes its windows; the main window, whose quitting the user has just
// confirmed, closes then without asking again.
void TestWindowKeys::confirmedQuitEndsTheProgramAfterOneQuestion()
{
    QFETCH(bool, byCloseButton);
    EditorFixture editor;
    editor.start();
    editor.state.setMenuChanged(true);
    editor.prompts.answerNext(true);
    // With two Yes answers queued, a second question would be answered and counted, so the count
    // of one below catches a repeated question.
    editor.prompts.answerNext(true); // a second question would be answered too, and counted
    // The zero-delay timer runs the quit only after exec() below has started the event loop, so
    // ending the program can leave that loop.
    QTimer::singleShot(0, &editor.window(), [&] {
        if (byCloseButton)
            editor.window().close();
        else
            QTest::keyClick(&editor.window(), Qt::Key_F10);
    });
    // Should the program not end, the loop ends a while later.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    // Only a normal end of the program returns 0; the guard timer returns 1.
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(editor.prompts.count(ScriptedPrompts::Kind::Question), 1);
    QVERIFY(editor.quitConfirmed());
}

void TestWindowKeys::delInTextFieldDeletesCharacters()
{
    EditorFixture editor;
    editor.start();
    bool deleteCommandRan = false;
    // Watching triggered shows whether the delete command ran without depending on what it does to
    // the list.
    connect(editor.find<ActionList>("ActionList")->deleteLineAction, &QAction::triggered, this,
            [&] { deleteCommandRan = true; });
    QLineEdit* name = editor.find<QLineEdit>("NameField");
    name->setFocus();
    QTest::keyClicks(name, u"abc"_s);
    QTest::keyClick(name, Qt::Key_Home);
    // With the cursor at the start of "abc", Del must remove the "a" as ordinary text editing and
    // leave "bc", proving the line edit got the key before the command's Del shortcut.
    QTest::keyClick(name, Qt::Key_Delete);
    QCOMPARE(name->text(), u"bc"_s);
    QVERIFY(!deleteCommandRan);

    // With the item list focused, the same key now has to reach the delete command.
    editor.find<LineList>("ItemList")->setFocus();
    QTest::keyClick(editor.find<LineList>("ItemList"), Qt::Key_Delete);
    QVERIFY(deleteCommandRan);
}

void TestWindowKeys::editMenuActsOnItsField()
{
    EditorFixture editor;
    editor.start();
    QLineEdit* parameter = editor.find<QLineEdit>("ParameterField");
    parameter->setText(u"0:\\ZBin"_s);
    ActionList* actions = editor.find<ActionList>("ActionList");
    // Selecting all the text gives Cut something to act on, which the lambda expects to find
    // enabled.
    parameter->selectAll();
    // Queued before the signal below, which opens the context menu and returns only when it
    // closes; the timer therefore runs while the menu is open.
    QTimer::singleShot(0, this, [actions] {
        // The context menu is open now.
        QVERIFY(actions->cutAction->isEnabled());
        actions->cutAction->trigger();
        // Choosing an entry closes the menu, however it was chosen.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            // Closing the leftover menu lets the signal return, so the test ends with the failure
            // instead of waiting on the open menu.
            popup->close();
            QFAIL("the menu stayed open");
        }
    });
    Q_EMIT parameter->customContextMenuRequested(QPoint(5, 5));
    // Cut took the whole selected text, leaving the field empty.
    QCOMPARE(parameter->text(), QString());
    QCOMPARE(actions->cutAction->text(), u"Вырезать"_s);
}

void TestWindowKeys::menuPageKeysActOnlyThere_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<bool>("behindDialog");
    const QList<std::pair<const char*, QKeyCombination>> keys{
        {"F1", Qt::Key_F1},
        {"F2", Qt::Key_F2},
        {"F3", Qt::Key_F3},
        {"F5", Qt::Key_F5},
        {"F7", Qt::Key_F7},
        {"Alt+C", Qt::ALT | Qt::Key_C},
        {"Ctrl+Up", Qt::CTRL | Qt::Key_Up},
        {"Ctrl+Down", Qt::CTRL | Qt::Key_Down},
        {"Ctrl+D", Qt::CTRL | Qt::Key_D},
        {"Del", Qt::Key_Delete},
        {"F10", Qt::Key_F10},
    };
    for (const auto& [name, key] : keys) {
        // F10 gets no configuration page row because it acts on every page; each other key gets
        // two rows and F10 one, 21 rows in all.
        if (key.key() != Qt::Key_F10)
            QTest::addRow("%s on the configuration page", name) << key << false;
        QTest::addRow("%s behind a dialog", name) << key << true;
    }
}

// A key of the menu editor page leaves the item list, its fields and the focus alone on another
// page; no key of the main window reaches it while a dialog of the program is open over it.
void TestWindowKeys::menuPageKeysActOnlyThere()
{
    QFETCH(QKeyCombination, key);
    QFETCH(bool, behindDialog);
    EditorFixture editor;
    editor.start();
    LineList* items = editor.find<LineList>("ItemList");
    const QStringList lines{u"a|icons\\a.png|FILE|0:\\a"_s, u"b|icons\\b.png|FILE|0:\\b"_s};
    items->setLines(lines);
    // Row 1 is the second line, whose name field is "b".
    items->selectRow(1);
    items->setFocus();
    QTest::keyClick(items, Qt::Key_Return); // loads the line into the fields
    QLineEdit* name = editor.find<QLineEdit>("NameField");
    QCOMPARE(name->text(), u"b"_s);
    // Prompts recorded while loading are dropped, so the count below holds only what the key
    // caused.
    editor.prompts.clear();

    if (behindDialog) {
        // The save-name dialog, shown as the prompts show it: modal over the main window.
        auto* dialog = editor.find<QDialog>("SaveNameDialog");
        // Application modality blocks input to the main window, as when a prompt shows the dialog.
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->show();
        dialog->activateWindow();
        // Waiting until the dialog is active makes sure the key reaches it and not the main
        // window.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QWidget* nameBox = editor.find<QWidget>("NameBox");
        nameBox->setFocus();
        QTest::keyClick(nameBox, key.key(), key.keyboardModifiers());
        dialog->hide();
    } else {
        editor.find<QTabWidget>("Pages")->setCurrentIndex(1);
        // The key goes to whichever widget holds focus after the page change, as a user's key
        // would.
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        QTest::keyClick(focused, key.key(), key.keyboardModifiers());
    }

    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(editor.prompts.shown().size(), 0);
    QCOMPARE(items->lines(), lines);
    QCOMPARE(name->text(), u"b"_s);
    // On the other page the list must have lost focus; behind the dialog its focus is not checked.
    QVERIFY(!items->hasFocus() || behindDialog);
    // Not even F10 may confirm quitting from behind the dialog.
    QVERIFY(!editor.quitConfirmed());
}

// QTEST_MAIN creates the application object these widget tests need.
QTEST_MAIN(TestWindowKeys)
#include "tst_windowkeys.moc"
