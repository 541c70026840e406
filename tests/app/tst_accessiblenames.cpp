#include "app/mainwindow.h"
#include "support/editorfixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A control a user reaches with the keyboard or the mouse, of any window the editor made.
// Scroll bars, headers and the parts of combo and spin boxes are Qt's own and named by it;
// controls hidden for good (lists that only hold data) are never reached.
bool isUserControl(QWidget* widget)
{
    if (widget->isHidden() || qobject_cast<QScrollBar*>(widget) ||
        qobject_cast<QHeaderView*>(widget) ||
        widget->window()->inherits("QComboBoxPrivateContainer"))
        return false;
    if (qobject_cast<QLineEdit*>(widget))
        return !qobject_cast<QAbstractSpinBox*>(widget->parent()) &&
               !qobject_cast<QComboBox*>(widget->parent());
    return qobject_cast<QAbstractButton*>(widget) || qobject_cast<QAbstractItemView*>(widget) ||
           qobject_cast<QAbstractSlider*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
           qobject_cast<QComboBox*>(widget);
}

} // namespace

// A screen reader finds every control by a name: its caption, its label's or one of its own.
class TestAccessibleNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyControlHasAName();
    void controlsAreNamedAfterTheirCaptions_data();
    void controlsAreNamedAfterTheirCaptions();
    void readOnlyFieldsTakeNoValue();
};

void TestAccessibleNames::everyControlHasAName()
{
    EditorFixture editor;
    editor.start();
    QStringList nameless;
    int checked = 0;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (!isUserControl(widget))
            continue;
        ++checked;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty())
            nameless << QString::fromLatin1(widget->metaObject()->className()) + u' ' +
                            widget->objectName() + u" in "_s + widget->window()->objectName();
    }
    nameless.sort();
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(u", "_s)));
    // The pickers, value boxes and buffer controls were looked at too.
    QVERIFY(checked > 100);
}

void TestAccessibleNames::controlsAreNamedAfterTheirCaptions_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    // A captioned button is found by its caption, not by its hint.
    QTest::newRow("to buffer") << u"ToBufferButton"_s << u">"_s;
    QTest::newRow("all from buffer") << u"AllFromBufferButton"_s << u"<<"_s;
    QTest::newRow("clear buffer") << u"ClearBufferButton"_s << u"CL"_s;
    // A picture button by its hint.
    QTest::newRow("save buffer") << u"SaveBufferButton"_s << u"Сохранить буфер"_s;
    // The keep boxes have no caption of their own: each is told by its field's.
    QTest::newRow("keep name") << u"KeepNameBox"_s << u"Название"_s;
    QTest::newRow("keep icon") << u"KeepIconBox"_s << u"Иконка (F8)"_s;
    QTest::newRow("keep type") << u"KeepTypeBox"_s << u"Тип ссылки"_s;
    QTest::newRow("keep parameter") << u"KeepParameterBox"_s << u"Параметр (F8)"_s;
}

void TestAccessibleNames::controlsAreNamedAfterTheirCaptions()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    EditorFixture editor;
    editor.start();
    auto* widget = editor.find<QWidget>(control.toLatin1().constData());
    QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), name);
}

// A read-only field shows the program's state; a screen reader's "set value" must not change it
// (Qt lets it through to a read-only line edit).
void TestAccessibleNames::readOnlyFieldsTakeNoValue()
{
    EditorFixture editor;
    editor.start();
    QStringList changed;
    int readOnly = 0;
    for (QLineEdit* field : editor.window().findChildren<QLineEdit*>()) {
        if (!field->isReadOnly())
            continue;
        ++readOnly;
        const QString before = field->text();
        QAccessible::queryAccessibleInterface(field)->setText(QAccessible::Value, u"X"_s);
        if (field->text() != before)
            changed << field->objectName();
    }
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(u", "_s)));
    // The folder bar, the type field and the colour text.
    QVERIFY(readOnly >= 3);
}

QTEST_MAIN(TestAccessibleNames)
#include "tst_accessiblenames.moc"
