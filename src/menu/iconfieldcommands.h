#pragma once

#include <QObject>

class AppState;
class FileChooser;
class LinkTypeCommands;
class MenuEditorPage;
class Prompts;
class QMenu;

// The icon field: its picker (the file chooser on the menu folder's icons), its keys and context
// menu, and the small preview beside it.
class IconFieldCommands : public QObject
{
    Q_OBJECT

public:
    IconFieldCommands(AppState& state, Prompts& prompts, MenuEditorPage& page,
                      LinkTypeCommands& linkTypes, QObject* parent = nullptr);

    // The chooser is a dialog made after the main window.
    void setChooser(FileChooser& chooser);

    // The icon picker: the chosen file becomes "icons\" and its name, and the type comes next.
    void pickIcon();

    // The preview beside the field for an icon text: shown for a PNG or BMP file below the menu
    // folder's data\images, hidden for anything else (a firmware number, a missing file).
    void showIconPreview(const QString& icon);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AppState& m_state;
    Prompts& m_prompts;
    MenuEditorPage& m_page;
    LinkTypeCommands& m_linkTypes;
    FileChooser* m_chooser = nullptr;
    QMenu* m_fieldMenu = nullptr;
};
