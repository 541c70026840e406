#pragma once

#include "links/parameterpicker.h"

#include <QDialog>

class AppState;
class LineList;
class Prompts;
class QPushButton;

// The entry-point picker. For CALL it lists the firmware entry-point lists (*.eps
// of the program's Data\eps: description, "=", address) and gives the address of the entry chosen;
// for ENTRY it lists the names of the menu folder's entrypoints.txt (address, blank, name) and
// gives the name. It is made once; its lists, its Ok and the value chosen last stay between uses.
class EntryPointPicker : public QDialog, public ParameterPicker
{
    Q_OBJECT

public:
    EntryPointPicker(AppState& state, Prompts& prompts, QWidget* parent = nullptr);

    // Serves CALL (addresses) and ENTRY (names): the value chosen last, in this use or before.
    std::optional<QString> pick(PickerKind kind, PickerOpening opening) override;

    QString chosenValue() const { return m_chosen; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void prepareForShowing();
    void chooseListFile(int row);
    void chooseEntry(int row);
    // Fills the entry list and its hidden twin from a list file, each line split at the
    // separator, the list showing the head or the tail; a file that cannot be read is reported
    // and the lists keep what they held.
    bool loadEntries(const QString& path, QChar separator, bool shownIsHead);

    AppState& m_state;
    Prompts& m_prompts;
    LineList* m_files;
    LineList* m_entries;
    LineList* m_otherHalves; // the half of each entry's line that the list does not show
    QPushButton* m_ok;
    QPushButton* m_cancel;
    bool m_nameMode = false;
    QString m_chosen;
};
