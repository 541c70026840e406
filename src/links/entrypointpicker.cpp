/*
 * Lets the user pick an entry point in one of two modes, set by pick. For a name, the file list
 * holds only entrypoints.txt, selected and disabled, and its lines are split at a blank. For an
 * address, the user chooses a list file whose lines are split at '='. The visible list shows one
 * half of each split line, and the hidden m_otherHalves holds the other half in the same rows;
 * chooseEntry takes the value from one of them, and pick returns it once the dialog is accepted.
 */
#include "entrypointpicker.h"

#include "common/appstate.h"
#include "common/linelist.h"
#include "common/translate.h"
#include "linktypes.h"
#include "pickerlist.h"
#include "picklists.h"
#include "platform/prompts.h"
#include "platform/reportedfiles.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

EntryPointPicker::EntryPointPicker(AppState& state, Prompts& prompts, QWidget* parent)
    : QDialog(parent), m_state(state), m_prompts(prompts)
{
    setObjectName(u"EntryPointPicker"_s);
    setWindowTitle(translate("Энтрипоинты"));

    auto* filesCaption = new QLabel(translate("Файл:"), this);
    m_files = newPickerList(u"ListFileList"_s, filesCaption->text(), this);
    filesCaption->setBuddy(m_files);
    auto* entriesCaption = new QLabel(translate("Название:"), this);
    m_entries = newPickerList(u"EntryList"_s, entriesCaption->text(), this);
    entriesCaption->setBuddy(m_entries);
    // Never shown: it holds, row for row with m_entries, the halves of the split lines that are
    // not displayed, so chooseEntry can return them.
    m_otherHalves = new LineList(this);
    m_otherHalves->setObjectName(u"OtherHalves"_s);
    m_otherHalves->hide();

    m_ok = new QPushButton(translate("Ok"), this);
    m_ok->setObjectName(u"OkButton"_s);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(translate("Отмена"), this);
    m_cancel->setObjectName(u"CancelButton"_s);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QGridLayout(this);
    layout->addWidget(filesCaption, 0, 0);
    layout->addWidget(entriesCaption, 0, 1);
    layout->addWidget(m_files, 1, 0);
    layout->addWidget(m_entries, 1, 1);
    layout->addLayout(buttons, 2, 0, 1, 2);
    layout->setColumnStretch(0, 2);
    layout->setColumnStretch(1, 3);
    setFixedSize(464, 284);

    m_files->installEventFilter(this);
    m_entries->installEventFilter(this);
    connect(m_files, &LineList::userSelected, this, &EntryPointPicker::chooseListFile);
    connect(m_entries, &LineList::userSelected, this, &EntryPointPicker::chooseEntry);
    connect(m_entries, &LineList::doubleClicked, this, &QDialog::accept);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<QString> EntryPointPicker::pick(PickerKind kind, PickerOpening)
{
    // prepareForShowing, run from showEvent, reads the mode, so it is set before the dialog is
    // run.
    m_nameMode = kind == PickerKind::EntryName;
    if (m_prompts.exec(*this) != QDialog::Accepted)
        return std::nullopt;
    return m_chosen;
}

void EntryPointPicker::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    prepareForShowing();
}

// The address lists are offered by file, and their entries stay until another file is chosen;
// the names are read afresh at every opening.
void EntryPointPicker::prepareForShowing()
{
    m_files->setEnabled(true);
    if (!m_nameMode) {
        m_files->setLines(entryPointListNames(m_state));
        m_files->setFocus();
        return;
    }
    m_files->setLines({u"entrypoints.txt"_s});
    m_files->selectRow(0);
    m_files->setEnabled(false);
    // In name mode the part after the blank is shown, and chooseEntry returns that shown text
    // itself.
    loadEntries(entryPointsFilePath(m_state), u' ', false);
    m_entries->setFocus();
}

void EntryPointPicker::chooseListFile(int row)
{
    const QString path = entryPointListFolder(m_state) + u'/' + m_files->line(row);
    // An entry must be chosen in the new list before Ok is offered again.
    if (loadEntries(path, u'=', true))
        m_ok->setEnabled(false);
}

void EntryPointPicker::chooseEntry(int row)
{
    // In address mode the shown entry is the head, and the value returned is the other half of the
    // same row.
    m_chosen = m_nameMode ? m_entries->line(row) : m_otherHalves->line(row);
    m_ok->setEnabled(true);
}

bool EntryPointPicker::loadEntries(const QString& path, QChar separator, bool shownIsHead)
{
    const std::optional<QStringList> lines = readLinesOrReport(path, m_prompts);
    if (!lines)
        return false;
    SplitLines split = splitLinesAt(*lines, separator);
    // shownIsHead picks which half goes on screen. The other half goes to the hidden list in the
    // same row order, which chooseEntry relies on.
    m_entries->setLines(shownIsHead ? split.heads : split.tails);
    m_otherHalves->setLines(shownIsHead ? split.tails : split.heads);
    return true;
}

// Enter leads from the file list to the entries; in the entries it confirms, as a double click
// does, even while Ok waits for an entry to be chosen.
bool EntryPointPicker::eventFilter(QObject* watched, QEvent* event)
{
    if (!isEnterPress(event))
        return QDialog::eventFilter(watched, event);
    if (watched == m_files)
        m_entries->setFocus();
    else
        accept();
    // The Enter press is consumed in both cases, so it goes no further.
    return true;
}
