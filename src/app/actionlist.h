#pragma once

#include <QObject>

#include <utility>

class QAction;
class QLineEdit;
class QWidget;
enum class ClipboardCommand;

// The main window's keyboard commands, each with its key, and the clipboard entries of the text
// fields' context menus.
class ActionList : public QObject
{
    Q_OBJECT

public:
    explicit ActionList(QWidget* window);

    QAction* newFileAction;
    QAction* saveAction;
    QAction* openAction;
    QAction* cancelEditAction;
    QAction* clearFieldsAction;
    QAction* quitAction;
    QAction* focusItemListAction;
    QAction* moveLineUpAction;
    QAction* moveLineDownAction;
    QAction* deleteLineAction;
    QAction* checkAction;
    QAction* phoneViewAction;

    QAction* cutAction;
    QAction* copyAction;
    QAction* pasteAction;
    QAction* deleteTextAction;
    QAction* selectAllAction;

    // Gives a text field the context menu with the clipboard entries.
    void installEditMenu(QLineEdit* field);

private:
    QAction* windowAction(QWidget* window, const char* objectName, const QString& text,
                          const QList<QKeySequence>& keys);
    QAction* editAction(const char* objectName, const char* text, const QKeySequence& key,
                        ClipboardCommand command);
    QList<std::pair<QAction*, ClipboardCommand>> m_editEntries;
    QLineEdit* m_menuField = nullptr;
};
