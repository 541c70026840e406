#pragma once

#include <QObject>

class AppState;
class MenuEditorPage;
class Prompts;

// The item buffer's owner: its lines, which the buffer file fills at start, the list of menu
// files it can be filled from, and the state of its copy buttons. The other commands of the page
// reach the buffer only through here.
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

private:
    // Copying back is offered only while the buffer holds lines, copying in only while the item
    // list does.
    void applyBufferRule();
    void applyItemListRule();

    AppState& m_state;
    Prompts& m_prompts;
    MenuEditorPage& m_page;
};
