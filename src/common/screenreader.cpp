#include "screenreader.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>

void labelDropDownForScreenReaders(QComboBox* list)
{
    auto* label = new QLabel(list->accessibleName(), list->parentWidget());
    label->setBuddy(list);
    label->hide();
}

void followScreenReaderChoice(QAbstractItemView* view,
                              std::function<void(const QModelIndex&)> chosen)
{
    // A click, the keys and the program make an entry current before they select it, so only an
    // outside choice selects an entry of another row than the current one.
    QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, view,
                     [view, chosen = std::move(chosen)] {
                         const QModelIndexList selected = view->selectionModel()->selectedIndexes();
                         if (selected.isEmpty())
                             return;
                         const QModelIndex entry = selected.first();
                         const QModelIndex current = view->currentIndex();
                         if (current.isValid() && current.row() == entry.row() &&
                             current.parent() == entry.parent())
                             return;
                         view->selectionModel()->setCurrentIndex(entry,
                                                                 QItemSelectionModel::NoUpdate);
                         // A disabled view takes neither the focus nor the choice.
                         if (!view->isEnabled())
                             return;
                         view->setFocus(Qt::MouseFocusReason);
                         if (chosen)
                             chosen(entry);
                     });
}

void closePopupWhenChosen(QMenu& menu)
{
    // The menu tells of a chosen entry before the entry's own command runs.
    QObject::connect(&menu, &QMenu::triggered, &menu, [] {
        QWidget* popup = QApplication::activePopupWidget();
        while (popup) {
            popup->close();
            QWidget* next = QApplication::activePopupWidget();
            popup = next == popup ? nullptr : next;
        }
    });
}
