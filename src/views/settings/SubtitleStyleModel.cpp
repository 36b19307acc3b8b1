/*
 * Provides two key-driven editors. SubtitleStyleModel holds a subtitle look that is read from
 * PlayerRepository when created and written back only by save(). ColorWheelModel holds an HSV
 * colour that is edited by keys or by a point on the wheel. Each keeps a row index that Up, Down
 * and Tab move, and that row decides what Left, Right and Enter do.
 */
#include "SubtitleStyleModel.h"

#include "repositories/player/PlayerRepository.h"
#include "repositories/storage/StorageKeys.h"
#include "repositories/storage/StorageRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "views/widgets/AppKey.h"

#include <cmath>

namespace orvane {

SubtitleStyleModel::SubtitleStyleModel(QObject* parent)
    : QObject(parent),
      m_enabled(PlayerRepository::getSubtitleEnabled()),
      m_color(PlayerRepository::getSubtitleColor(false)),
      m_background(PlayerRepository::getSubtitleColor(true)) {
    // The stored size is a double, so it is rounded and then snapped by setSize. Example: 43.6
    // rounds to 44 and snaps to 40.
    setSize(int(std::lround(PlayerRepository::getSubtitleSize())));
}

void SubtitleStyleModel::setEnabled(bool on) {
    if (on == m_enabled) return;
    m_enabled = on;
    emit styleChanged();
}

void SubtitleStyleModel::setSize(int size) {
    // A stored size off the slider (below 20, say) opens at the nearest step.
    const int snapped = qBound(kMinSize, int(std::lround(size / double(kStep))) * kStep, kMaxSize);
    if (snapped == m_size) return;
    m_size = snapped;
    emit styleChanged();
}

void SubtitleStyleModel::setColor(const QColor& c) {
    if (c == m_color) return;
    m_color = c;
    emit styleChanged();
}

void SubtitleStyleModel::setBackground(const QColor& c) {
    if (c == m_background) return;
    m_background = c;
    emit styleChanged();
}

void SubtitleStyleModel::setRow(int row) {
    row = qBound(int(Switch), row, int(Cancel));
    if (row == m_row) return;
    m_row = row;
    emit rowChanged();
}

// Without a StorageRepository service the colours and switch are not written, yet the size is
// still saved and saved() still fires.
void SubtitleStyleModel::save() {
    if (auto storage = service<StorageRepository>()) {
        storage->saveCoreData(StorageKeys::subtitleBackgroundColor, colorText(m_background));
        storage->saveCoreData(StorageKeys::subtitleColor, colorText(m_color));
        storage->saveCoreData(StorageKeys::subtitleEnabled,
                              m_enabled ? QStringLiteral("1") : QStringLiteral("0"));
    }
    PlayerRepository::saveSubtitleSize(m_size);
    emit saved();
}

void SubtitleStyleModel::handleKeyboard(int key) {
    switch (key) {
        case AppKey::Down:
            // Down stays put on OK or Cancel, and Up from either returns to the background colour
            // row.
            setRow(m_row >= Ok ? m_row : m_row + 1);
            break;
        case AppKey::Up:
            setRow(m_row >= Ok ? int(BackgroundColor) : m_row - 1);
            break;
        case AppKey::Tab:
            // Tab is the only move that wraps, from Cancel back to the switch.
            setRow(m_row == Cancel ? int(Switch) : m_row + 1);
            break;
        case AppKey::Left:
        case AppKey::Right: {
            const int direction = key == AppKey::Right ? 1 : -1;
            // Left and Right do nothing on the colour rows. On the buttons, Right selects Cancel
            // and Left selects OK.
            if (m_row == Size)
                setSize(m_size + direction * kStep);
            else if (m_row == Switch)
                setEnabled(direction > 0);
            else if (m_row >= Ok)
                setRow(direction > 0 ? Cancel : Ok);
            break;
        }
        case AppKey::Enter:
        case AppKey::Space:
            if (m_row == Switch)
                setEnabled(!m_enabled);
            else if (m_row == TextColor || m_row == BackgroundColor)
                emit pickColor(m_row == TextColor);
            else if (m_row == Ok)
                save();
            else if (m_row == Cancel)
                emit cancelled();
            break;
        default:
            break;
    }
}

ColorWheelModel::ColorWheelModel(QObject* parent) : QObject(parent) {}

void ColorWheelModel::setColor(const QColor& c) {
    // Reads the colour through HSV so any colour spec works. colorChanged is sent even when
    // nothing differs.
    float h = 0, s = 0, v = 0, a = 0;
    c.toHsv().getHsvF(&h, &s, &v, &a);
    // Grey has no hue of its own: keep the one the wheel shows.
    if (h >= 0) m_hue = h;
    m_saturation = s;
    m_value = v;
    m_alpha = a;
    emit colorChanged();
}

void ColorWheelModel::setValue(double v) {
    m_value = qBound(0.0, v, 1.0);
    emit colorChanged();
}

void ColorWheelModel::setAlpha(double a) {
    m_alpha = qBound(0.0, a, 1.0);
    emit colorChanged();
}

void ColorWheelModel::setRow(int row) {
    row = qBound(int(Hue), row, int(Close));
    if (row == m_row) return;
    m_row = row;
    emit rowChanged();
}

// Example: dx 0, dy -50 on radius 100 gives atan2(50, 0) = π/2, so hue 0.25 and saturation 0.5. A
// radius of zero or less is ignored.
void ColorWheelModel::pickAt(double dx, double dy, double radius) {
    if (radius <= 0) return;
    // Screen y grows downward; red sits at the right and hues run counter-clockwise.
    double angle = std::atan2(-dy, dx) / (2 * M_PI);
    if (angle < 0) angle += 1;
    // A tiny negative angle can become exactly 1 after the shift, so it is folded back to 0 to
    // keep hue below 1.
    m_hue = angle >= 1 ? 0 : angle;
    m_saturation = qBound(0.0, std::hypot(dx, dy) / radius, 1.0);
    emit colorChanged();
}

void ColorWheelModel::nudge(int direction) {
    switch (m_row) {
        case Hue:
            // Hue moves by 1/36 of a turn and wraps. The added 1.0 keeps fmod's argument positive,
            // so Left from 0 gives about 0.972.
            m_hue = std::fmod(m_hue + direction / 36.0 + 1.0, 1.0);
            emit colorChanged();
            break;
        case Saturation:
            m_saturation = qBound(0.0, m_saturation + direction * 0.1, 1.0);
            emit colorChanged();
            break;
        case Value:
            setValue(m_value + direction * 0.1);
            break;
        case Alpha:
            setAlpha(m_alpha + direction * 0.1);
            break;
        default:
            setRow(direction > 0 ? Close : Confirm);
            break;
    }
}

void ColorWheelModel::handleKeyboard(int key) {
    switch (key) {
        case AppKey::Down:
            // Down stays on the buttons, and Up from either button returns to the alpha row.
            setRow(m_row >= Confirm ? m_row : m_row + 1);
            break;
        case AppKey::Up:
            setRow(m_row >= Confirm ? int(Alpha) : m_row - 1);
            break;
        case AppKey::Left:
            nudge(-1);
            break;
        case AppKey::Right:
            nudge(1);
            break;
        case AppKey::Enter:
        case AppKey::Space:
            // Enter on any row but Close, the sliders included, confirms.
            if (m_row == Close)
                emit closed();
            else
                emit confirmed();
            break;
        case AppKey::Escape:
            emit closed();
            break;
        default:
            break;
    }
}

}  // namespace orvane
