/*
 * Checks switching the editor's interface between Russian and English while it runs.
 * interfaceTexts gathers every wording of a window and its children into a map keyed by class,
 * object name and position, and russianTexts keeps the ones with Cyrillic letters. A test can
 * therefore take the texts before and after chooseLanguage, require the same places with no
 * Russian left, and then get the original texts back. Other tests cover windows opened after the
 * switch, language names that are refused, file names that look like interface texts, an English
 * setting saved before start, an unreadable dictionary, the check window and Qt's own texts.
 */
#include "app/languagecommands.h"
#include "app/mainwindow.h"
#include "app/settingsrecord.h"
#include "common/translate.h"
#include "support/editorfixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

// Every interface text a window and its children show, by where it is shown. The text typed in
// edit fields and the lines of lists are user data; the language box names each language in its
// own words.
QMap<QString, QString> interfaceTexts(QWidget* window)
{
    QMap<QString, QString> texts;
    QList<QObject*> objects = window->findChildren<QObject*>();
    objects.prepend(window);
    for (QObject* object : std::as_const(objects)) {
        // The key holds the class, the object name and the object's index in the list, so unnamed
        // children of one class are still told apart. Keys from two calls match only while the
        // window keeps the same children in the same order.
        const QString where = QString::fromLatin1(object->metaObject()->className()) + u' ' +
                              object->objectName() + u" #"_s +
                              QString::number(objects.indexOf(object)) + u' ';
        // Empty texts are left out, so a text that appears or vanishes with the language changes
        // the set of keys.
        const auto add = [&](const QString& what, const QString& text) {
            if (!text.isEmpty())
                texts.insert(where + what, text);
        };
        if (auto* widget = qobject_cast<QWidget*>(object)) {
            add(u"title"_s, widget->windowTitle());
            add(u"hint"_s, widget->toolTip());
            add(u"status"_s, widget->statusTip());
            add(u"what's this"_s, widget->whatsThis());
            add(u"accessible name"_s, widget->accessibleName());
            add(u"accessible description"_s, widget->accessibleDescription());
        }
        if (auto* label = qobject_cast<QLabel*>(object))
            add(u"text"_s, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(object))
            add(u"text"_s, button->text());
        if (auto* group = qobject_cast<QGroupBox*>(object))
            add(u"group title"_s, group->title());
        if (auto* menu = qobject_cast<QMenu*>(object))
            add(u"menu title"_s, menu->title());
        if (auto* edit = qobject_cast<QLineEdit*>(object))
            add(u"placeholder"_s, edit->placeholderText());
        if (auto* tabs = qobject_cast<QTabBar*>(object)) {
            for (int i = 0; i < tabs->count(); ++i) {
                add(u"tab %1"_s.arg(i), tabs->tabText(i));
                add(u"tab hint %1"_s.arg(i), tabs->tabToolTip(i));
            }
        }
        if (auto* box = qobject_cast<QComboBox*>(object);
            box && box->objectName() != u"LanguageBox") {
            for (int i = 0; i < box->count(); ++i)
                add(u"item %1"_s.arg(i), box->itemText(i));
        }
        // Headings are read from the header's model, and only when a model is set.
        if (auto* header = qobject_cast<QHeaderView*>(object); header && header->model()) {
            for (int i = 0; i < header->count(); ++i)
                add(u"heading %1"_s.arg(i),
                    header->model()->headerData(i, header->orientation()).toString());
        }
        if (auto* action = qobject_cast<QAction*>(object)) {
            add(u"action"_s, action->text());
            add(u"action hint"_s, action->toolTip());
            add(u"action status"_s, action->statusTip());
        }
    }
    return texts;
}

// Returns a "key: text" line for each text with a Cyrillic character, ready for a failure message.
QStringList russianTexts(const QMap<QString, QString>& texts)
{
    QStringList russian;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        if (std::ranges::any_of(*it, [](QChar c) { return c >= u'\u0400' && c <= u'\u04ff'; }))
            russian.append(it.key() + u": "_s + *it);
    }
    return russian;
}

void chooseLanguage(EditorFixture& editor, const QString& name)
{
    auto* box = editor.find<QComboBox>("LanguageBox");
    // End moves to the last item for English, and Home moves to the first item for any other name.
    // The comparison then confirms the box really landed on the name, which requires English to be
    // last and Russian first.
    QTest::keyClick(box, name == u"English"_s ? Qt::Key_End : Qt::Key_Home);
    QCOMPARE(box->currentText(), name);
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyOpenWindowIsReworded();
    void laterWindowsAndMessagesSpeakTheCurrentLanguage();
    void unknownLanguageChangesNothing();
    void menuFileNamesStayAsTheyAre();
    void englishAtStartWordsTheWarnings();
    void unreadableDictionaryDisablesTheLanguageBox();
    void checkWindowSpeaksTheCurrentLanguage();
    void qtOwnTextsFollowTheLanguage();
};

void TestLanguage::everyOpenWindowIsReworded()
{
    EditorFixture editor;
    editor.installDictionary();
    const QString menu = editor.writeMenuFolderFile(u"mnu/games.mnu"_s, "Calls|||\r\n");
    editor.start(menu);
    const QMap<QString, QString> russian = interfaceTexts(&editor.window());

    chooseLanguage(editor, u"English"_s);
    const QMap<QString, QString> english = interfaceTexts(&editor.window());
    // The same keys in both languages: the switch added, dropped or moved no text.
    QCOMPARE(english.keys(), russian.keys());
    const QStringList left = russianTexts(english);
    QVERIFY2(left.isEmpty(), qPrintable(u"Still in Russian:\n"_s + left.join(u'\n')));
    // Texts composed of a translated part and run-time data follow too.
    QCOMPARE(editor.window().windowTitle(), u"TAVU - menu file editor - games.mnu"_s);
    QCOMPARE(editor.state.applicationTitle(), u"TAVU - menu file editor - games.mnu"_s);
    QCOMPARE(editor.find<QLabel>("CfgFileName")->text(),
             u"Not found "_s + editor.menuFolderFile(u"data/menu.cfg"_s));
    QCOMPARE(editor.find<QPushButton>("QuitButton")->text(), u"Quit (F10)"_s);

    chooseLanguage(editor, u"Русский"_s);
    // Switching back must restore every text exactly, so no wording is lost on the way to English
    // and back.
    QCOMPARE(interfaceTexts(&editor.window()), russian);
}

void TestLanguage::laterWindowsAndMessagesSpeakTheCurrentLanguage()
{
    EditorFixture editor;
    editor.installDictionary();
    // The title is set through translate before start, so after the switch the state must carry
    // its English wording.
    editor.state.setApplicationTitle(translate("TAVO - Редактор меню"));
    editor.writeMenuFolderFile(u"mnu/games.mnu"_s, "Calls|||\r\n");
    editor.start();
    chooseLanguage(editor, u"English"_s);
    QCOMPARE(editor.state.applicationTitle(), u"TAVO - Menu editor"_s);

    // The chooser of the menu folder's files takes its title when it opens.
    QStringList dialogTexts;
    // The scripted prompts run the dialog instead of showing it. Its texts are collected while it
    // is open, and the English Cancel shows that Qt's own buttons switched as well.
    editor.prompts.runNextDialog([&](QDialog& dialog) {
        const QMap<QString, QString> texts = interfaceTexts(&dialog);
        dialogTexts = russianTexts(texts);
        QVERIFY(texts.values().contains(u"Cancel"_s));
    });
    editor.find<QAction>("OpenFromMenuFolderEntry")->trigger();
    QCOMPARE(editor.prompts.shownOf(ScriptedPrompts::Kind::Dialog).first().title, u"Open menu"_s);
    QVERIFY2(dialogTexts.isEmpty(), qPrintable(dialogTexts.join(u'\n')));

    // With a changed menu, F10 asks before quitting. Answering no keeps the editor open, and the
    // question must use the English title and text.
    editor.state.setMenuChanged(true);
    editor.prompts.answerNext(false);
    QTest::keyClick(&editor.window(), Qt::Key_F10);
    const auto questions = editor.prompts.shownOf(ScriptedPrompts::Kind::Question);
    QCOMPARE(questions.size(), 1);
    QCOMPARE(questions.first().title, u"TAVU - menu file editor"_s);
    QCOMPARE(questions.first().text, u"There are unsaved changes. Do you really want to quit?"_s);
}

void TestLanguage::unknownLanguageChangesNothing()
{
    EditorFixture editor;
    editor.installDictionary();
    editor.start();
    const QMap<QString, QString> before = interfaceTexts(&editor.window());
    auto* language = editor.find<LanguageCommands>("LanguageCommands");
    // switchTo accepts a name only exactly as offered, so both an unknown language and "english"
    // in lower case are refused. They leave every text, and the translate lookup, in Russian.
    QVERIFY(!language->switchTo(u"Deutsch"_s));
    QVERIFY(!language->switchTo(u"english"_s));
    QCOMPARE(interfaceTexts(&editor.window()), before);
    QCOMPARE(translate("Сохранить"), u"Сохранить"_s);
}

// A file name that happens to begin with an interface text is still the file's name.
void TestLanguage::menuFileNamesStayAsTheyAre()
{
    EditorFixture editor;
    editor.installDictionary();
    const QString name = u"Не найден 2.mnu"_s;
    editor.writeMenuFolderFile(u"mnu/"_s + name, "Calls|||\r\n");
    editor.start();
    // The file name starts with the Russian not-found text, which has an English translation.
    // While Russian is active, translate gives that text back unchanged.
    QCOMPARE(translate("Не найден "), u"Не найден "_s);
    chooseLanguage(editor, u"English"_s);

    // After the switch both lists must still hold the name as written, and choosing it with Down
    // must open exactly that file without any error box.
    for (const char* list : {"QuickOpenList", "BufferMenuFileList"})
        QCOMPARE(editor.find<QComboBox>(list)->itemText(0), name);
    auto* quickOpen = editor.find<QComboBox>("QuickOpenList");
    quickOpen->setFocus();
    QTest::keyClick(quickOpen, Qt::Key_Down);
    QCOMPARE(editor.prompts.count(ScriptedPrompts::Kind::Error), 0);
    QCOMPARE(editor.state.menuPath(), editor.menuFolderFile(u"mnu/"_s + name));
}

void TestLanguage::englishAtStartWordsTheWarnings()
{
    EditorFixture editor;
    editor.installDictionary();
    SettingsRecord saved;
    saved.language = u"English"_s;
    // The saved settings choose English before start, so the notes about the two helper programs,
    // which this workspace lacks, must be worded in English from the first. The notes are
    // separated by \r.
    editor.workspace.writeFile(u"Data/settings.stg"_s, encodeSettings(saved));
    editor.start();

    const QString notes =
        u"Not found \\Data\\cobex\\obexcopy.exe - files cannot be sent to the phone directly\r"
        u"Not found \\Data\\cobex\\obexsetup.exe - COBEX cannot be set up"_s;
    QCOMPARE(editor.state.errorNotes(), notes);
    QTest::mouseClick(editor.find<QToolButton>("StartupWarningsButton"), Qt::LeftButton);
    const auto warnings = editor.prompts.shownOf(ScriptedPrompts::Kind::Warning);
    QCOMPARE(warnings.size(), 1);
    // The box's caption is never translated.
    QCOMPARE(warnings.first().title, u"Внимание"_s);
    QCOMPARE(warnings.first().text, notes);
}

void TestLanguage::unreadableDictionaryDisablesTheLanguageBox()
{
    EditorFixture editor;
    // With both helper programs present, the dictionary's note is the only one left. A file that
    // is not a dictionary disables the language box and shows the warnings button.
    editor.workspace.writeFile(u"Data/cobex/obexcopy.exe"_s, "MZ");
    editor.workspace.writeFile(u"Data/cobex/obexsetup.exe"_s, "MZ");
    editor.workspace.writeFile(u"Data/language.lng"_s, "not a dictionary");
    editor.start();

    QVERIFY(!editor.find<QComboBox>("LanguageBox")->isEnabled());
    QVERIFY(editor.find<QToolButton>("StartupWarningsButton")->isVisible());
    QCOMPARE(editor.state.errorNotes(),
             u"Не удаётся прочитать словарь \\Data\\language.lng - выбор языка невозможен"_s);
}

// The check window, made with the main window and filled later, speaks the current language:
// its headings, its summary and the severities of its findings.
void TestLanguage::checkWindowSpeaksTheCurrentLanguage()
{
    EditorFixture editor;
    editor.installDictionary();
    // The item name is 40 characters long, over the limit of 30, so the check gives one warning
    // and no error.
    editor.writeMenuFolderFile(u"mnu/main.mnu"_s,
                               "A-menu-item-name-of-more-than-30-letters|#1|ROOTMENU\r\n");
    editor.start();
    // F9 leads to the check window filling in; its summary arrives later, hence QTRY.
    QTest::keyClick(&editor.window(), Qt::Key_F9);
    auto* summary = editor.find<QLabel>("CheckSummary");
    QTRY_VERIFY(summary->text().startsWith(u"Ошибок: 0, предупреждений: "_s));

    chooseLanguage(editor, u"English"_s);
    // The findings are checked anew, with their messages in English.
    QTRY_VERIFY(summary->text().startsWith(u"Errors: "_s));
    auto* window = editor.find<QWidget>("CheckWindow");
    const QStringList left = russianTexts(interfaceTexts(window));
    QVERIFY2(left.isEmpty(), qPrintable(u"Still in Russian:\n"_s + left.join(u'\n')));
    QVERIFY2(summary->text().startsWith(u"Errors: 0, warnings: "_s), qPrintable(summary->text()));
    const QAbstractItemModel* findings = editor.find<QTreeView>("Findings")->model();
    QCOMPARE(findings->headerData(0, Qt::Horizontal).toString(), u"Severity"_s);
    // Column 0 holds each finding's severity and column 3 its message.
    QCOMPARE(findings->index(0, 0).data().toString(), u"warning"_s);
    QStringList messages;
    for (int row = 0; row < findings->rowCount(); ++row)
        messages.append(findings->index(row, 3).data().toString());
    QVERIFY2(messages.contains(u"The name is longer than 30 characters (40)"_s),
             qPrintable(messages.join(u'\n')));

    // A check window the user closed stays closed through a change of language.
    QTest::mouseClick(editor.find<QWidget>("CloseButton"), Qt::LeftButton);
    QVERIFY(!window->isVisible());
    chooseLanguage(editor, u"Русский"_s);
    // The wait gives any delayed re-check or re-show time to happen before the window is checked
    // again.
    QTest::qWait(300);
    QVERIFY(!window->isVisible());
}

// Qt's own texts (the buttons of message boxes, the standard dialogs) are Russian while the
// interface is, and English with it.
void TestLanguage::qtOwnTextsFollowTheLanguage()
{
    EditorFixture editor;
    editor.installDictionary();
    editor.start();
    // Asks Qt's own translation context for the Yes button text directly, so the result shows
    // which Qt translation is installed at that moment.
    const auto yes = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };
    QCOMPARE(yes(), u"&Да"_s);
    chooseLanguage(editor, u"English"_s);
    QCOMPARE(yes(), u"&Yes"_s);
    chooseLanguage(editor, u"Русский"_s);
    QCOMPARE(yes(), u"&Да"_s);
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
