/*
 * Builds the preview fuzz targets' shared workspace once per process: a temporary program folder
 * holding Data/sMenu, fixture pictures and files of many kinds, a symbolic link leading out of the
 * menu folder, and an empty mnu folder. Targets reach it through instance(), write main.mnu with
 * writeMenu, then call render, which builds a preview scene from the given cfg lines and settings,
 * checks the properties every scene must hold, and paints it. The picture outside the menu folder
 * has sides of outsideSide, so a picture of that size in a scene shows it was read from outside.
 */
#include "fuzzworkspace.h"

#include "common/textfile.h"
#include "fuzzsupport.h"
#include "preview/scenebuilder.h"
#include "preview/scenepainter.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Makes missing folders first, fills the picture with one colour, and aborts the run if saving
// fails.
void writePicture(const QString& path, QSize size, const QColor& colour, const char* format)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    fuzzCheck(picture.save(path, format), "the workspace's pictures are written");
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    fuzzCheck(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(),
              "the workspace's files are written");
}

} // namespace

FuzzWorkspace& FuzzWorkspace::instance()
{
    // Built on the first call and shared by every later input of the run.
    static FuzzWorkspace workspace;
    return workspace;
}

FuzzWorkspace::FuzzWorkspace()
{
    // Static so the folder, which QTemporaryDir deletes when destroyed, lasts the whole run.
    static QTemporaryDir folder;
    fuzzCheck(folder.isValid(), "a temporary folder is made");
    m_root = folder.path();
    const QString images = imagesFolder();
    // Placed in the root, outside Data/sMenu, and reached from the images folder only through
    // link.png.
    writePicture(m_root + u"/outside.png"_s, {outsideSide, outsideSide}, Qt::magenta, "PNG");
    writePicture(images + u"bg.png"_s, {200, 180}, QColor(20, 20, 40, 190), "PNG");
    writePicture(images + u"item.png"_s, {200, 22}, QColor(255, 255, 255, 20), "PNG");
    // One pixel wide and 65536 tall, to test an extreme height.
    writePicture(images + u"tall.png"_s, {1, 65536}, Qt::gray, "PNG");
    writePicture(images + u"cursor.png"_s, {188, 22}, QColor(255, 170, 0, 220), "PNG");
    writePicture(images + u"start.bmp"_s, {240, 24}, Qt::darkGray, "BMP");
    writePicture(images + u"icon.png"_s, {24, 24}, Qt::red, "PNG");
    writePicture(images + u"big.jpg"_s, {300, 300}, Qt::blue, "JPG");
    writePicture(images + u"icons/sub.png"_s, {16, 16}, Qt::cyan, "PNG");
    writeBytes(images + u"phone.gpf"_s, "GPF");
    writeBytes(images + u"broken.png"_s, "\x89PNG\r\n\x1a\n broken");
    writeBytes(images + u"notes.txt"_s, "text");
    QFile::link(m_root + u"/outside.png"_s, images + u"link.png"_s);
    QDir().mkpath(menuFolder() + u"/mnu"_s);
}

QString FuzzWorkspace::programDir() const
{
    return m_root;
}

QString FuzzWorkspace::menuFolder() const
{
    return m_root + u"/Data/sMenu"_s;
}

QString FuzzWorkspace::imagesFolder() const
{
    // Ends with a slash, so callers append file names directly.
    return menuFolder() + u"/data/images/"_s;
}

void FuzzWorkspace::writeMenu(const QStringList& lines) const
{
    fuzzCheck(writeTextLines(menuFolder() + u"/mnu/main.mnu"_s, lines).isEmpty(),
              "main.mnu is written");
}

PreviewScene FuzzWorkspace::render(const QStringList& cfg, const PreviewSettings& settings,
                                   quint8 cursor, bool startButtonShown) const
{
    const PreviewInput input{m_root, menuFolder(), cfg, settings};
    PreviewStage stage;
    stage.startButtonShown = startButtonShown;
    // Reports are discarded; only the scene's shape is checked.
    PreviewScene scene = buildPreviewScene(input, std::move(stage), cursor, [](const QString&) {});
    const QSize screen = settings.screen;
    const QRect screenRect(QPoint(0, 0), screen);
    const QSize outside(outsideSide, outsideSide);
    // The background must not be the outside picture, nor may the start button have its height.
    fuzzCheck(scene.stage.background.picture.size() != outside &&
                  scene.stage.startButton.picture.height() != outsideSide,
              "no picture from outside the menu folder is shown");
    for (const PreviewElement& element : scene.elements) {
        // The box is widened right and down by labelShadowReach first, so an element whose shadow
        // alone reaches the screen still counts.
        fuzzCheck(
            element.box.adjusted(0, 0, labelShadowReach, labelShadowReach).intersects(screenRect),
            "every element made reaches the screen");
        fuzzCheck(element.picture.size() != outside, "no picture from outside the menu folder");
        // Pictures must be cropped to what their box shows.
        fuzzCheck(element.picture.width() <= element.box.width() &&
                      element.picture.height() <= element.box.height(),
                  "a picture is kept only as far as its box shows it");
        // Labels only: the right edge must stay under the screen width plus 1000.
        fuzzCheck(element.kind != PreviewElement::Kind::Label ||
                      element.box.right() < screen.width() + 1000,
                  "a text is cut not far past the screen's right edge");
    }
    const QImage painted = paintPreview(scene, screen);
    fuzzCheck(painted.size() == screen, "the picture has the screen's size");
    return scene;
}

QSize screenSizeOf(quint32 choice)
{
    // The choice is taken modulo 3, so any number picks a size: 4 gives 132 x 176.
    static const QSize sizes[] = {{240, 320}, {132, 176}, {130, 130}};
    return sizes[choice % 3];
}
