#pragma once

#include <QObject>

class AppState;
class MenuEditorPage;
class Prompts;

// The item buffer's owner: a second list of menu lines beside the item list that carries items
// from one menu file to another. Every transfer appends a copy at the end of the other list and
// removes nothing from the list it comes from. It keeps the buffer's lines (Data\Buffer.buf at
// start and on request), the list of menu files it can be filled from, its place on the page and
// the state of its buttons. The other commands of the page reach the buffer only through here.
class BufferCommands : public QObject
{
    Q_OBJECT

public:
    BufferCommands(AppState& state, Prompts& prompts, MenuEditorPage& page,
                   QObject* parent = nullptr);

    // Loads Data\Buffer.buf into the buffer when the file exists.
    void loadBufferFile();

    // Replaces the list of menu files the buffer can be filled from, in the given order, with
    // nothing selected.
    void setMenuFileNames(const QStringList& names);

    // Offers copying the chosen line of the item list into the buffer (">"), or withdraws it.
    void offerCopyToBuffer(bool offered);

    void copyToBuffer();
    void copyAllToBuffer();
    void copyFromBuffer();
    void copyAllFromBuffer();
    void saveBuffer();
    void clearBuffer();
    void deleteFromBuffer();
    void offerBufferLine();
    void fillBufferFromMenuFile(int index);
    void toggleBuffer();

private:
    QString bufferFilePath() const;
    // Copying back is offered only while the buffer holds lines, copying in only while the item
    // list does.
    void applyBufferRule();
    void applyItemListRule();

    AppState& m_state;
    Prompts& m_prompts;
    MenuEditorPage& m_page;
};
