#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>

namespace orvane {

// The subtitle look being edited: on/off, size 20 to 100 in steps of 10, text and background
// colours. Read when created, stored only on save. Rows for the keys: 0 switch, 1 size, 2 text
// colour, 3 background colour, 4 OK, 5 CANCEL.
class SubtitleStyleModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY styleChanged)
    Q_PROPERTY(int size READ size WRITE setSize NOTIFY styleChanged)
    Q_PROPERTY(QString sizeText READ sizeText NOTIFY styleChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY styleChanged)
    Q_PROPERTY(QColor background READ background WRITE setBackground NOTIFY styleChanged)
    Q_PROPERTY(int row READ row WRITE setRow NOTIFY rowChanged)
public:
    enum Row { Switch, Size, TextColor, BackgroundColor, Ok, Cancel };
    Q_ENUM(Row)
    static constexpr int kMinSize = 20;
    static constexpr int kMaxSize = 100;
    static constexpr int kStep = 10;

    explicit SubtitleStyleModel(QObject* parent = nullptr);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);
    int size() const { return m_size; }
    // Snapped to the slider's steps and bounds.
    void setSize(int size);
    QString sizeText() const { return QString::number(m_size) + QStringLiteral("px"); }
    QColor color() const { return m_color; }
    void setColor(const QColor& c);
    QColor background() const { return m_background; }
    void setBackground(const QColor& c);
    int row() const { return m_row; }
    void setRow(int row);

    // OK: background colour, text colour, on/off, size, in that order.
    Q_INVOKABLE void save();
    Q_INVOKABLE void handleKeyboard(int key);
    // The stored form of a colour: its ARGB value as a decimal number.
    static QString colorText(const QColor& c) { return QString::number(quint32(c.rgba())); }

signals:
    void styleChanged();
    void rowChanged();
    // The view opens the colour wheel for the text (true) or the background colour.
    void pickColor(bool textColor);
    void saved();
    void cancelled();

private:
    bool m_enabled = true;
    int m_size = 40;
    QColor m_color;
    QColor m_background;
    int m_row = Switch;
};

// The colour wheel's state: hue around the wheel, saturation outward, brightness and alpha on
// sliders. Rows for the keys: 0 hue, 1 saturation, 2 brightness, 3 alpha, 4 confirm, 5 close.
class ColorWheelModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(double hue READ hue NOTIFY colorChanged)
    Q_PROPERTY(double saturation READ saturation NOTIFY colorChanged)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY colorChanged)
    Q_PROPERTY(double alpha READ alpha WRITE setAlpha NOTIFY colorChanged)
    Q_PROPERTY(int row READ row WRITE setRow NOTIFY rowChanged)
public:
    enum Row { Hue, Saturation, Value, Alpha, Confirm, Close };
    Q_ENUM(Row)

    explicit ColorWheelModel(QObject* parent = nullptr);

    QColor color() const {
        return QColor::fromHsvF(float(m_hue), float(m_saturation), float(m_value), float(m_alpha));
    }
    void setColor(const QColor& c);
    double hue() const { return m_hue; }
    double saturation() const { return m_saturation; }
    double value() const { return m_value; }
    void setValue(double v);
    double alpha() const { return m_alpha; }
    void setAlpha(double a);
    int row() const { return m_row; }
    void setRow(int row);

    // A point on the wheel, relative to its centre and radius: angle gives the hue, distance the
    // saturation (clamped to the rim).
    Q_INVOKABLE void pickAt(double dx, double dy, double radius);
    Q_INVOKABLE void handleKeyboard(int key);

signals:
    void colorChanged();
    void rowChanged();
    void confirmed();
    void closed();

private:
    void nudge(int direction);

    double m_hue = 0;
    double m_saturation = 0;
    double m_value = 1;
    double m_alpha = 1;
    int m_row = Hue;
};

}  // namespace orvane
