// Renders the application's SVG icon to a square PNG at build time:
//   tembrik_icon_render <icon.svg> <out.png> <size>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[])
{
    // The application is created before the argument check, so it exists for any path that paints.
    QGuiApplication app(argc, argv);
    // Exits with 2 on a wrong argument count and 1 on an invalid SVG, a bad size or a failed save.
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <icon.svg> <out.png> <size>\n", argv[0]);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    // A non-numeric size converts to 0, which the check below refuses.
    const int size = QString::fromLocal8Bit(argv[3]).toInt();
    if (!renderer.isValid() || size <= 0) {
        std::fprintf(stderr, "cannot render %s at size %s\n", argv[1], argv[3]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // Pixels the SVG leaves unpainted stay transparent instead of holding whatever the new image
    // contained.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    // Painting is ended before the image is saved.
    painter.end();
    return image.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
