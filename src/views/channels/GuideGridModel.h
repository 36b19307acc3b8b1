#pragma once

#include "models/ChannelModel.h"
#include "models/ProgramModel.h"
#include "repositories/util/UtilRepository.h"
#include "shared/config/ServiceRegistry.h"

#include <QAbstractListModel>
#include <QCoro/QCoroTask>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <vector>

namespace orvane {

// The full guide: one row per channel of a category, time across in half-hour columns, over a
// day from a week back to a week ahead. Only rows on screen are laid out and only channels near
// them are asked for their programmes, so the row count costs nothing until shown. The keys move
// programme by programme; Enter plays what is on now live and an earlier programme from the
// archive.
class GuideGridModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(int count READ count CONSTANT)
    Q_PROPERTY(int row READ row NOTIFY focusChanged)
    // The focused programme for the strip above the grid: channel, title, time, description.
    Q_PROPERTY(QVariantMap focused READ focusedMap NOTIFY focusChanged)
    Q_PROPERTY(QStringList days READ dayLabels NOTIFY viewChanged)
    Q_PROPERTY(int dayIndex READ dayIndex NOTIFY viewChanged)
    // The half hours on show: x (0..1 across the time area) and the clock text.
    Q_PROPERTY(QVariantList columns READ columns NOTIFY viewChanged)
    // Where the "now" line is across the time area (0..1); negative when now is not on show.
    Q_PROPERTY(double nowX READ nowX NOTIFY viewChanged)

public:
    enum Role { ChannelRole = Qt::UserRole + 1, BlocksRole };
    // Programmes by channel id over [from, to).
    using Loader =
        std::function<QCoro::Task<QHash<QString, QList<ProgramPtr>>>(QList<ChannelPtr>, qint64, qint64)>;

    static constexpr int kDaysBack = 7;
    static constexpr int kDaysAhead = 7;
    static constexpr qint64 kColumn = 1800;
    static constexpr int kColumns = 4;
    static constexpr qint64 kSpan = kColumn * kColumns;

    // A stretch of a row: a programme clipped to the day, or a half hour without information.
    struct Slot {
        qint64 start = 0;
        qint64 stop = 0;
        ProgramPtr program;
    };

    // now 0: the real clock, which the grid follows by itself.
    GuideGridModel(QString title, QList<ChannelPtr> channels, int startRow, Loader loader, qint64 now = 0,
                   QObject* parent = nullptr);
    ~GuideGridModel() override;

    QString title() const { return m_title; }
    int count() const { return int(m_channels.size()); }
    int row() const { return m_row; }
    int dayIndex() const { return m_day + kDaysBack; }
    QStringList dayLabels() const;
    QVariantList columns() const;
    double nowX() const;
    QVariantMap focusedMap() const;

    qint64 viewStart() const { return m_viewStart; }
    qint64 dayStart() const { return m_dayStart; }
    const Slot* focusedSlot() const;
    // The row's stretches over the day on show, in time order, covering the whole day.
    const QList<Slot>& slotsOf(int row) const;
    const QList<ChannelPtr>& channels() const { return m_channels; }
    bool loading() const { return m_loading; }

    Q_INVOKABLE bool handleKeyboard(int key);
    // The list view's rows on screen: their programmes are asked for, with a screen around them.
    Q_INVOKABLE void setVisibleRows(int first, int count);
    Q_INVOKABLE void selectDay(int index);
    // A click on a stretch (by its start): the first one focuses it, a second one plays it.
    Q_INVOKABLE void clickSlot(int row, double start);
    // The wheel across: the time on show moves by whole columns; the focus stays in view.
    Q_INVOKABLE void scrollTime(int columnsBy);
    Q_INVOKABLE void activate();
    // The guide changed: every row is asked for again (what is shown stays until the answer).
    void reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void focusChanged();
    void viewChanged();
    // Enter on what is on now.
    void playLive(int row);
    // Enter on an earlier programme with archive: the channel's programmes and the one to play.
    void playArchive(const ChannelPtr& channel, const QList<ProgramPtr>& programs, int index);
    // Up from the first row: the day tabs take the keys.
    void leaveTop();

private:
    struct Programme {
        qint64 start = 0;
        qint64 stop = 0;
        ProgramPtr program;
    };

    qint64 now() const;
    void showDay(int offset, bool keepTimeOfDay);
    qint64 clampView(qint64 start) const;
    qint64 floorColumn(qint64 t) const;
    int slotIndexAt(int row, qint64 t) const;
    int focusedIndex() const;
    void focusSlot(int row, int index, bool horizontal);
    void refreshRows(int first, int last);
    void refreshVisible();
    QCoro::Task<> loadMissing();
    QVariantList blocksOf(int row) const;
    static std::vector<Programme> tidy(const QList<ProgramPtr>& programs);

    QString m_title;
    QList<ChannelPtr> m_channels;
    Loader m_loader;
    qint64 m_fixedNow = 0;
    std::shared_ptr<UtilRepository> m_util = service<UtilRepository>();
    QTimer m_clock;

    int m_day = 0;  // days from today
    qint64 m_dayStart = 0;
    qint64 m_dayEnd = 0;
    qint64 m_viewStart = 0;
    qint64 m_windowFrom = 0;  // what is asked for: every day the tabs offer
    qint64 m_windowTo = 0;

    int m_row = 0;
    qint64 m_focusStart = 0;
    qint64 m_anchor = 0;  // the time Up and Down keep to

    int m_firstVisible = 0;
    int m_visibleCount = 12;
    QHash<QString, std::vector<Programme>> m_programmes;
    QSet<QString> m_asked;
    bool m_loading = false;
    bool m_reloadPending = false;  // a reload came while a load ran
    mutable QHash<int, QList<Slot>> m_slots;
};

}  // namespace orvane
