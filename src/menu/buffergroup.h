#pragma once

#include <QGroupBox>

class LineList;
class QComboBox;
class QToolButton;

// The item buffer: a second list of menu lines beside the item list, with the buttons
// that copy lines to and from it and the list of menu files it can be filled from.
class BufferGroup : public QGroupBox
{
    Q_OBJECT

public:
    explicit BufferGroup(QWidget* parent = nullptr);

    LineList* buffer() const { return m_buffer; }
    QComboBox* menuFiles() const { return m_menuFiles; }
    QToolButton* toBufferButton() const { return m_toBuffer; }
    QToolButton* allToBufferButton() const { return m_allToBuffer; }
    QToolButton* fromBufferButton() const { return m_fromBuffer; }
    QToolButton* allFromBufferButton() const { return m_allFromBuffer; }
    QToolButton* saveBufferButton() const { return m_saveBuffer; }
    QToolButton* clearBufferButton() const { return m_clearBuffer; }
    QToolButton* deleteFromBufferButton() const { return m_deleteFromBuffer; }

Q_SIGNALS:
    // A double click on the group outside its controls: it hides the buffer again.
    void freeAreaDoubleClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    LineList* m_buffer;
    QComboBox* m_menuFiles;
    QToolButton* m_toBuffer;
    QToolButton* m_allToBuffer;
    QToolButton* m_fromBuffer;
    QToolButton* m_allFromBuffer;
    QToolButton* m_saveBuffer;
    QToolButton* m_clearBuffer;
    QToolButton* m_deleteFromBuffer;
};
