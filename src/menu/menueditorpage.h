#pragma once

#include <QWidget>

class AppState;
class BufferGroup;
class DocumentHistory;
class FieldPanel;
class ItemList;
class LineList;
class LinkHintPanel;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class StatusLine;

// The menu editor page: help line, toolbar, item list, field panel, item buffer and
// the link type explanation, in the page's fixed layout.
class MenuEditorPage : public QWidget
{
    Q_OBJECT

public:
    MenuEditorPage(AppState& state, QWidget* parent = nullptr);
    ~MenuEditorPage() override;

    ItemList* itemList() const { return m_items; }
    // The lines of the menu file being edited, for the rooms that read them.
    const LineList& menuLines() const;
    FieldPanel* fieldPanel() const { return m_fields; }
    BufferGroup* bufferGroup() const { return m_buffer; }
    LinkHintPanel* linkHint() const { return m_hint; }
    QComboBox* quickOpenList() const { return m_quickOpen; }
    QToolButton* newButton() const { return m_new; }
    QToolButton* openButton() const { return m_open; }
    QToolButton* saveButton() const { return m_save; }
    QToolButton* deleteLineButton() const { return m_deleteLine; }
    QToolButton* moveUpButton() const { return m_moveUp; }
    QToolButton* moveDownButton() const { return m_moveDown; }
    QToolButton* deleteFileButton() const { return m_deleteFile; }
    QToolButton* showBufferButton() const { return m_showBuffer; }
    // The undo history of the item list; every command that changes the list records in it.
    DocumentHistory& history() const { return *m_history; }

    // Tells in the help line, for a while, what happened without the user's command (a file
    // changed on disk).
    void showStatus(const QString& text);

    // The text fields whose context menu holds the clipboard entries (StEditMenu).
    QList<QLineEdit*> clipboardMenuFields() const;

    // Expanded, the field panel shows whole under the item list; collapsed, it slides down to
    // its top strip and the item list and the buffer grow into the room it leaves.
    void setFieldsExpanded(bool expanded);

    // Shown, the buffer sits beside the item list, which narrows for it; hidden, it lies beyond
    // the page's right edge, disabled.
    bool isBufferShown() const;
    void setBufferShown(bool shown);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void focusNameField();
    // The link type explanation shows over the list exactly while the type field has the focus.
    void applyHintRule();

    AppState& m_state;
    StatusLine* m_helpLine;
    QToolButton* m_new;
    QToolButton* m_open;
    QToolButton* m_save;
    QToolButton* m_deleteLine;
    QToolButton* m_moveUp;
    QToolButton* m_moveDown;
    QComboBox* m_quickOpen;
    QToolButton* m_deleteFile;
    QLabel* m_changedMark;
    QToolButton* m_showBuffer;
    QToolButton* m_undo;
    QToolButton* m_redo;
    DocumentHistory* m_history;
    ItemList* m_items;
    FieldPanel* m_fields;
    BufferGroup* m_buffer;
    LinkHintPanel* m_hint;
};
