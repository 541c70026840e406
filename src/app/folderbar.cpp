/*
 * Shows the menu folder in a read-only field, next to the browse, fetch-from-phone and check
 * buttons, at fixed pixel positions. The field's text follows AppState: it is filled once from
 * menuFolder and then on every menuFolderChanged signal. A double-click on the field is caught by
 * the event filter and passed on as a click of the browse button.
 */
#include "folderbar.h"

#include "common/appstate.h"
#include "common/readonlyfield.h"
#include "common/translate.h"

#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

FolderBar::FolderBar(AppState& state, QWidget* parent) : QWidget(parent)
{
    setObjectName(u"FolderBar"_s);
    auto* label = new QLabel(translate("Папка с меню \"Пуск\" (sMenu):"), this);
    label->setGeometry(8, 6, 200, 22);
    m_folder = new QLineEdit(this);
    m_folder->setObjectName(u"MenuFolderField"_s);
    // The field is read-only, so the folder can change only through AppState, and the field shows
    // it.
    makeReadOnly(m_folder);
    m_folder->setGeometry(210, 5, 410, 24);
    m_folder->installEventFilter(this);
    label->setBuddy(m_folder);
    // The field's accessible name copies the label's text, so a screen reader reads the field as
    // the label.
    m_folder->setAccessibleName(label->text());
    m_browse = new QToolButton(this);
    m_browse->setObjectName(u"BrowseMenuFolderButton"_s);
    m_browse->setText(u"..."_s);
    m_browse->setToolTip(translate("Выбрать папку с меню \"Пуск\""));
    m_browse->setAccessibleName(m_browse->toolTip());
    m_browse->setGeometry(900, 5, 30, 24);
    m_fetch = new QPushButton(translate("Получить с телефона..."), this);
    m_fetch->setObjectName(u"FetchFromPhoneButton"_s);
    m_fetch->setToolTip(
        translate("Получить папку меню с телефона по Bluetooth; изменённые здесь файлы "
                  "сохраняются в Data\\backup"));
    m_fetch->setGeometry(624, 5, 172, 24);
    m_check = new QPushButton(translate("Проверить (F9)"), this);
    m_check->setObjectName(u"CheckButton"_s);
    m_check->setToolTip(translate("Проверить папку меню перед отправкой на телефон"));
    m_check->setGeometry(800, 5, 96, 24);
    // The width ends at the browse button, the rightmost control (900 + 30 = 930). The height is
    // fixed at 34.
    setFixedSize(m_browse->geometry().right() + 1, 34);

    const auto showFolder = [this](const QString& folder) {
        m_folder->setText(QDir::toNativeSeparators(folder));
    };
    // Shows the current folder now and then follows each change with native separators. The
    // connection uses this bar as context, so it ends when the bar is destroyed.
    showFolder(state.menuFolder());
    connect(&state, &AppState::menuFolderChanged, this, showFolder);
}

bool FolderBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_folder && event->type() == QEvent::MouseButtonDblClick) {
        m_browse->click();
        // Returning true consumes the double-click, so the line edit does not also handle it, for
        // example by selecting a word.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
