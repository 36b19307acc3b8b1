#include "ColorWheelItem.h"

#include <QConicalGradient>
#include <QPainter>
#include <QRadialGradient>

namespace orvane {

ColorWheelItem::ColorWheelItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void ColorWheelItem::setValue(double v) {
    if (qFuzzyCompare(v, m_value)) return;
    m_value = v;
    emit valueChanged();
    update();
}

void ColorWheelItem::paint(QPainter* painter) {
    const QPointF centre(width() / 2, height() / 2);
    const double radius = qMin(width(), height()) / 2;
    const QRectF disc(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);

    // Hue around: QConicalGradient runs counter-clockwise from the right, as the model reads it.
    QConicalGradient hues(centre, 0);
    for (int i = 0; i <= 6; ++i) hues.setColorAt(i / 6.0, QColor::fromHsvF(float(i % 6) / 6.0f, 1, 1));
    painter->setBrush(hues);
    painter->drawEllipse(disc);

    // Saturation outward: white at the centre fading into the pure hues at the rim.
    QRadialGradient whites(centre, radius);
    whites.setColorAt(0, Qt::white);
    whites.setColorAt(1, QColor(255, 255, 255, 0));
    painter->setBrush(whites);
    painter->drawEllipse(disc);

    painter->setBrush(QColor::fromRgbF(0, 0, 0, float(1 - m_value)));
    painter->drawEllipse(disc);
}

}  // namespace orvane
