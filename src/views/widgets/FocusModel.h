#pragma once

#include <QObject>

namespace orvane {

// Where a screen's highlight is: an area (a ContentsType value or the screen's own numbering) and
// an index in it, -1 for nothing. Moves go in three steps: record and redraw at once, scroll the
// row for key moves, then hand input focus to the item 50 ms later, once the row has built it.
class FocusModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(int area READ area NOTIFY focusChanged)
    Q_PROPERTY(int index READ index NOTIFY focusChanged)
    Q_PROPERTY(bool keysEnabled READ keysEnabled WRITE setKeysEnabled NOTIFY keysEnabledChanged)
public:
    static constexpr int kFocusDelayMs = 50;

    explicit FocusModel(QObject* parent = nullptr);

    int area() const { return m_area; }
    int index() const { return m_index; }
    bool is(int area, int index) const { return m_area == area && m_index == index; }

    // Key moves scroll (willScroll); pointer moves never do.
    Q_INVOKABLE void selectItem(int area, int index, bool willScroll = true);
    // Highlight only, without moving input focus (e.g. the pointer left a tile).
    Q_INVOKABLE void clear(int area = -1);

    bool keysEnabled() const { return m_keysEnabled; }
    void setKeysEnabled(bool enabled);

signals:
    void focusChanged();
    void scrollRequested(int area, int index);
    // Step three: the item should take input focus now.
    void focusRequested(int area, int index);
    void focusReleased();
    void keysEnabledChanged();

private:
    int m_area = -1;
    int m_index = -1;
    bool m_keysEnabled = true;
    quint64 m_step = 0;
};

}  // namespace orvane
