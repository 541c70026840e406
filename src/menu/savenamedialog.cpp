/*
 * Asks for a menu file name in the menu folder's mnu subfolder, with the extension shown apart as
 * a fixed label. A caller runs prepare before showing the dialog: showEvent reads the
 * required-name rule back from Ok's enabled state, then refills the editable list with the
 * existing names minus their last four characters, sorted ignoring case, and empties the text.
 * When a name is required, typing turns Ok on again. Ok asks before an existing file is replaced,
 * and chosenPath turns the typed name into the file's path.
 */
#include "savenamedialog.h"

#include "common/appstate.h"
#include "common/filesearch.h"
#include "common/paths.h"
#include "common/translate.h"
#include "platform/prompts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

SaveNameDialog::SaveNameDialog(AppState& state, Prompts& prompts, QWidget* parent)
    : QDialog(parent), m_state(state), m_prompts(prompts)
{
    setObjectName(u"SaveNameDialog"_s);
    setWindowTitle(translate("Сохранение"));

    auto* label = new QLabel(translate("Введите имя:"), this);
    m_name = new QComboBox(this);
    m_name->setObjectName(u"NameBox"_s);
    m_name->setEditable(true);
    // Typed names are not added to the list, so it only ever holds names found on disk.
    m_name->setInsertPolicy(QComboBox::NoInsert);
    m_name->setMinimumWidth(200);
    label->setBuddy(m_name);
    m_name->setAccessibleName(label->text());
    auto* extension = new QLabel(u".mnu"_s, this);

    m_ok = new QPushButton(translate("Ok"), this);
    m_ok->setObjectName(u"OkButton"_s);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(translate("Отмена"), this);
    m_cancel->setObjectName(u"CancelButton"_s);

    auto* layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0, 1, 2);
    layout->addWidget(m_name, 1, 0);
    layout->addWidget(extension, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons, 2, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_name, &QComboBox::editTextChanged, this, &SaveNameDialog::nameEdited);
    connect(m_ok, &QPushButton::clicked, this, &SaveNameDialog::confirm);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void SaveNameDialog::prepare(bool nameRequired)
{
    m_name->clearEditText();
    m_ok->setEnabled(!nameRequired);
}

QString SaveNameDialog::name() const
{
    return m_name->currentText();
}

void SaveNameDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_name->clear();
    m_nameRequired = !m_ok->isEnabled();
    QStringList names;
    for (const QString& file : findFiles(m_state.menuFolderPath(u"\\mnu"_s), u"*.mnu"_s))
        names.append(file.chopped(4));
    names.sort(Qt::CaseInsensitive);
    m_name->addItems(names);
    // No entry stays selected, so the dialog opens with an empty name rather than the first
    // file's.
    m_name->setCurrentIndex(-1);
    m_name->clearEditText();
    m_name->setFocus();
}

void SaveNameDialog::nameEdited(const QString& text)
{
    if (m_nameRequired)
        m_ok->setEnabled(!text.isEmpty());
}

void SaveNameDialog::confirm()
{
    // Answering No leaves the dialog open for another name; a path that does not exist is accepted
    // at once.
    if (fileExists(chosenPath()) &&
        !m_prompts.ask(programCaption(), translate("Файл уже существует. Заменить?")))
        return;
    accept();
}

QString SaveNameDialog::chosenPath() const
{
    // The names offered are those of the menu files whatever the letter case of their extension,
    // so a name stands for the file it was offered for.
    const QString folder = m_state.menuFolderPath(u"\\mnu\\"_s);
    const QString typed = name();
    const QString path = folder + typed + u".mnu"_s;
    if (fileExists(path))
        return path;
    // When folder/<name>.mnu is not found, a listed file whose name without its last four
    // characters equals the typed text exactly is taken, so typing Games picks Games.MNU.
    for (const QString& file : findFiles(m_state.menuFolderPath(u"\\mnu"_s), u"*.mnu"_s)) {
        if (file.chopped(4) == typed)
            return folder + file;
    }
    return path;
}
