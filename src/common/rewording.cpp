/*
 * Walks every top-level window, all its descendant objects, and every action any widget shows,
 * then rewrites their interface texts through reworded. It handles the string properties from a
 * fixed list first, then the item texts of tab bars, combo boxes and list widgets. Objects are
 * gathered into a set first, so an action shown by several widgets is reworded once. A combo box
 * marked by keepItemsAsData, or an editable one, keeps its items, and a line edit keeps its text.
 */
#include "rewording.h"

#include "translate.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaProperty>
#include <QSet>
#include <QTabBar>
#include <QWidget>

namespace {

// The dynamic property that keepItemsAsData sets and rewordItems reads; any true value spares the
// combo box's items.
constexpr const char* dataItemsProperty = "tavuDataItems";

// The text properties of widgets and actions that hold interface texts. A QLineEdit's text is
// what the user typed; its placeholder is ours.
constexpr const char* textProperties[] = {"text",
                                          "title",
                                          "windowTitle",
                                          "iconText",
                                          "toolTip",
                                          "statusTip",
                                          "whatsThis",
                                          "accessibleName",
                                          "accessibleDescription",
                                          "placeholderText",
                                          "prefix",
                                          "suffix",
                                          "specialValueText"};

void rewordProperties(QObject* object)
{
    const QMetaObject* meta = object->metaObject();
    const bool userText = qobject_cast<QLineEdit*>(object) != nullptr;
    for (const char* name : textProperties) {
        if (userText && qstrcmp(name, "text") == 0)
            continue;
        // A property the class lacks is skipped, so one list serves widgets and actions alike.
        const int index = meta->indexOfProperty(name);
        if (index < 0)
            continue;
        const QMetaProperty property = meta->property(index);
        // Only a writable QString property is touched: reworded works on text, and writing back
        // needs a setter.
        if (!property.isWritable() || property.metaType().id() != QMetaType::QString)
            continue;
        // A property derived from another one (an action's hint from its text) follows it and
        // is left alone when it already reads right.
        const QString shown = property.read(object).toString();
        const QString inCurrentLanguage = reworded(shown);
        if (inCurrentLanguage != shown)
            property.write(object, inCurrentLanguage);
    }
}

void rewordItems(QObject* object)
{
    // Items are not properties, so each kind of item container is walked by index. A tab's tooltip
    // is reworded too, and an empty one comes back empty.
    if (auto* tabs = qobject_cast<QTabBar*>(object)) {
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setTabText(i, reworded(tabs->tabText(i)));
            tabs->setTabToolTip(i, reworded(tabs->tabToolTip(i)));
        }
    } else if (auto* box = qobject_cast<QComboBox*>(object);
               box && !box->isEditable() && !box->property(dataItemsProperty).toBool()) {
        for (int i = 0; i < box->count(); ++i)
            box->setItemText(i, reworded(box->itemText(i)));
    } else if (auto* list = qobject_cast<QListWidget*>(object)) {
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setText(reworded(list->item(i)->text()));
    }
}

} // namespace

void keepItemsAsData(QComboBox& box)
{
    box.setProperty(dataItemsProperty, true);
}

void rewordOpenWindows()
{
    QSet<QObject*> objects;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        objects.insert(window);
        for (QObject* child : window->findChildren<QObject*>())
            objects.insert(child);
    }
    // Actions may be shown by a widget without being its children.
    for (QWidget* widget : QApplication::allWidgets()) {
        for (QAction* action : widget->actions())
            objects.insert(action);
    }
    // std::as_const keeps the QSet from detaching while it is iterated.
    for (QObject* object : std::as_const(objects)) {
        rewordProperties(object);
        rewordItems(object);
    }
}
