// orvane-svgrender: renders an SVG file to a PNG with a transparent background.
//
//   orvane-svgrender IN.svg OUT.png [WxH] [--tint=#RRGGBB]
//
// --tint paints every drawn pixel in one colour, keeping its coverage (the amber menu icons).
// Without WxH the picture is rendered at the size the SVG declares (width/height, else the viewBox).
// With WxH the picture is scaled into that size, keeping its aspect ratio and centred.
// Any warning QtSvg prints while reading the file (an element or attribute it cannot draw) is an
// error here: the picture would not look as drawn, so the build stops instead.

#include <QtCore/QByteArray>
#include <QtCore/QRegularExpression>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtSvg/QSvgRenderer>

#include <cstdio>

namespace {

int g_svgWarnings = 0;

void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool fromSvg = context.category && QByteArray(context.category).startsWith("qt.svg");
    if (fromSvg && type != QtDebugMsg && type != QtInfoMsg) ++g_svgWarnings;
    // The offscreen platform asks for a runtime directory it never uses here.
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
    std::fprintf(stderr, "orvane-svgrender: %s\n", qPrintable(message));
}

int usage() {
    std::fprintf(stderr, "usage: orvane-svgrender IN.svg OUT.png [WxH] [--tint=#RRGGBB]\n");
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    // No window is ever shown; the offscreen platform needs no display server.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(messageHandler);
    QGuiApplication app(argc, argv);

    QStringList args = app.arguments().mid(1);
    QColor tint;
    for (qsizetype i = args.size() - 1; i >= 0; --i) {
        if (!args.at(i).startsWith(QLatin1String("--tint="))) continue;
        tint = QColor(args.at(i).mid(7));
        if (!tint.isValid()) return usage();
        args.removeAt(i);
    }
    if (args.size() < 2 || args.size() > 3) return usage();
    const QString in = args.at(0);
    const QString out = args.at(1);

    QSize requested;
    if (args.size() == 3) {
        static const QRegularExpression sizeRe(QStringLiteral("^(\\d+)x(\\d+)$"));
        const auto m = sizeRe.match(args.at(2));
        if (!m.hasMatch()) return usage();
        requested = QSize(m.captured(1).toInt(), m.captured(2).toInt());
        if (requested.isEmpty()) return usage();
    }

    QSvgRenderer renderer;
    if (!renderer.load(in) || !renderer.isValid()) {
        std::fprintf(stderr, "orvane-svgrender: cannot read %s\n", qPrintable(in));
        return 1;
    }
    if (g_svgWarnings > 0) {
        std::fprintf(stderr, "orvane-svgrender: %s uses SVG features that cannot be drawn\n", qPrintable(in));
        return 1;
    }

    const QSize own = renderer.defaultSize();
    const QSize size = requested.isValid() ? requested : own;
    if (size.isEmpty()) {
        std::fprintf(stderr, "orvane-svgrender: %s declares no size; pass WxH\n", qPrintable(in));
        return 1;
    }

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.setAspectRatioMode(Qt::KeepAspectRatio);
        QRectF target(QPointF(0, 0), QSizeF(size));
        if (requested.isValid() && !own.isEmpty()) {
            const QSizeF fitted = QSizeF(own).scaled(QSizeF(size), Qt::KeepAspectRatio);
            target = QRectF(
                QPointF((size.width() - fitted.width()) / 2.0, (size.height() - fitted.height()) / 2.0),
                fitted);
        }
        renderer.render(&painter, target);
        if (tint.isValid()) {
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(image.rect(), tint);
        }
    }
    if (g_svgWarnings > 0) {
        std::fprintf(stderr, "orvane-svgrender: %s uses SVG features that cannot be drawn\n", qPrintable(in));
        return 1;
    }

    const QImage result = image.convertToFormat(QImage::Format_ARGB32);
    if (!result.save(out, "PNG")) {
        std::fprintf(stderr, "orvane-svgrender: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
