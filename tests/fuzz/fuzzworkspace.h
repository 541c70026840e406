#pragma once

#include "preview/previewscene.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// A program folder made once a run for the preview's fuzz targets, without fixed wallpapers: a
// menu folder Data/sMenu with pictures of every kind the menus name (a background, an item
// picture, a very tall one, a cursor, a start button, icons, a phone picture, a damaged picture,
// a text file, a link leading out), and a picture outside the menu folder, 77 x 77 pixels, that
// no scene may show.
class FuzzWorkspace
{
public:
    static FuzzWorkspace& instance();

    QString programDir() const;
    QString menuFolder() const;
    QString imagesFolder() const;
    void writeMenu(const QStringList& lines) const;

    // Builds the scene as the editor does, checks what every scene must satisfy, and paints it.
    PreviewScene render(const QStringList& cfg, const PreviewSettings& settings, quint8 cursor,
                        bool startButtonShown = true) const;

    static constexpr int outsideSide = 77;

private:
    FuzzWorkspace();
    QString m_root;
};

// The screen sizes the editor offers, chosen by a number.
QSize screenSizeOf(quint32 choice);
