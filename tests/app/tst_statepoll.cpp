/*
 * Checks that controls follow the editor's state as soon as it changes: the Add button follows the
 * four item fields, the buffer arrows follow the two lists, file commands follow the bound menu
 * path, and the link hint follows the type field's focus. init gives each test a freshly started
 * editor, and cleanup destroys it so that no state carries over.
 */
#include "common/linelist.h"
#include "support/editorfixture.h"
#include "support/typing.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
// The buffer's buttons sit in a group that is disabled while out of view; this is their own
// state.
bool enabled(const QWidget* widget)
{
    // isEnabledTo the parent ignores a disabled parent and reports only the widget's own flag.
    return widget->isEnabledTo(widget->parentWidget());
}
} // namespace

class TestStatePoll : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void addFollowsTheFourFields();
    void bufferButtonsFollowTheLists();
    void boundFileCommandsFollowMenuPath();
    void linkHintFollowsTypeFieldFocus();

private:
    std::unique_ptr<EditorFixture> m_editor;
};

void TestStatePoll::init()
{
    // Each test gets a fresh, started editor.
    m_editor = std::make_unique<EditorFixture>();
    m_editor->start();
}

void TestStatePoll::cleanup()
{
    m_editor.reset();
}

void TestStatePoll::addFollowsTheFourFields()
{
    QPushButton* add = m_editor->find<QPushButton>("AddButton");
    QLineEdit* name = m_editor->find<QLineEdit>("NameField");
    QVERIFY(!add->isEnabled());

    typeText(name, u"Игры"_s);
    m_editor->find<QLineEdit>("IconField")->setText(u"icons\\g.png"_s);
    m_editor->find<QLineEdit>("TypeField")->setText(u"SUBMENU"_s);
    // Three filled fields are not enough.
    QVERIFY(!add->isEnabled());
    QTest::keyClicks(m_editor->find<QLineEdit>("ParameterField"), u"g"_s);
    // Filling the fourth field enables Add.
    QVERIFY(add->isEnabled());

    name->setFocus();
    name->selectAll();
    // Emptying any one field, here by keystrokes, disables Add again.
    QTest::keyClick(name, Qt::Key_Backspace);
    QVERIFY(!add->isEnabled());
}

void TestStatePoll::bufferButtonsFollowTheLists()
{
    LineList* buffer = m_editor->find<LineList>("BufferList");
    LineList* items = m_editor->find<LineList>("ItemList");
    QToolButton* fromBufferButton = m_editor->find<QToolButton>("FromBufferButton");
    QToolButton* allFromBufferButton = m_editor->find<QToolButton>("AllFromBufferButton");
    QToolButton* toBufferButton = m_editor->find<QToolButton>("ToBufferButton");
    QToolButton* allToBufferButton = m_editor->find<QToolButton>("AllToBufferButton");

    QVERIFY(!enabled(allFromBufferButton));
    QVERIFY(!enabled(allToBufferButton));
    QVERIFY(!enabled(toBufferButton));

    buffer->appendLine(u"a|b|FILE|x"_s);
    QVERIFY(enabled(allFromBufferButton));
    QVERIFY(!enabled(fromBufferButton)); // only a chosen line enables copying one

    // Forcing the button on shows that emptying the buffer turns it back off.
    fromBufferButton->setEnabled(true);
    buffer->removeLine(0);
    QVERIFY(!enabled(allFromBufferButton));
    QVERIFY(!enabled(fromBufferButton));

    items->setLines({u"a|b|FILE|x"_s});
    QVERIFY(enabled(allToBufferButton));
    // Forced on as well, so that clearing the items must turn it off.
    toBufferButton->setEnabled(true);
    items->setLines({});
    QVERIFY(!enabled(allToBufferButton));
    QVERIFY(!enabled(toBufferButton));
}

void TestStatePoll::boundFileCommandsFollowMenuPath()
{
    QToolButton* deleteFile = m_editor->find<QToolButton>("DeleteFileButton");
    QVERIFY(!deleteFile->isEnabled());
    m_editor->state.setMenuPath(m_editor->menuFolderFile(u"mnu/a.mnu"_s));
    // Setting a path enables delete, and clearing it disables delete again.
    QVERIFY(deleteFile->isEnabled());
    m_editor->state.setMenuPath(QString());
    QVERIFY(!deleteFile->isEnabled());
}

void TestStatePoll::linkHintFollowsTypeFieldFocus()
{
    QWidget* hint = m_editor->find<QWidget>("LinkHint");
    QVERIFY(!hint->isVisible());

    m_editor->find<QLineEdit>("TypeField")->setFocus();
    QVERIFY(hint->isVisible());
    // The hint shows at a fixed place and size while the type field has focus.
    QCOMPARE(hint->pos(), QPoint(136, 184));
    QCOMPARE(hint->size(), QSize(401, 233));

    QTest::keyClick(m_editor->find<QLineEdit>("TypeField"), Qt::Key_Tab);
    // Tab moves focus out of the type field, which hides the hint.
    QVERIFY(!hint->isVisible());
}

QTEST_MAIN(TestStatePoll)
#include "tst_statepoll.moc"
