#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickPaintedItem>

namespace orvane {

// The hue and saturation disc of the colour picker, darkened by the brightness being edited.
class ColorWheelItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
public:
    explicit ColorWheelItem(QQuickItem* parent = nullptr);

    double value() const { return m_value; }
    void setValue(double v);
    void paint(QPainter* painter) override;

signals:
    void valueChanged();

private:
    double m_value = 1;
};

}  // namespace orvane
