#pragma once

#include "models/CategoryModel.h"
#include "models/ChannelModel.h"
#include "models/ContentModel.h"
#include "shared/utils/ContentsType.h"
#include "views/channels/ChannelRowsModel.h"
#include "views/widgets/ContentRowsModel.h"

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <atomic>
#include <functional>
#include <memory>

namespace orvane {

class ContentBloc;

// One search over the loaded catalogue's channels, movies and series by name. The matching and
// sorting run on a worker; a newer query makes an older one stop, and only the newest query's
// results are shown.
class SearchViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool findMode READ findMode WRITE setFindMode NOTIFY modeChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(int order READ order WRITE setOrder NOTIFY orderChanged)
    Q_PROPERTY(orvane::ChannelRowsModel* channels READ channels CONSTANT)
    Q_PROPERTY(orvane::ContentRowsModel* movies READ movies CONSTANT)
    Q_PROPERTY(orvane::ContentRowsModel* series READ series CONSTANT)
    Q_PROPERTY(int area READ area NOTIFY selectionChanged)
    Q_PROPERTY(int index READ index NOTIFY selectionChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool searching READ searching NOTIFY searchingChanged)

public:
    using PageOpener = std::function<void(const QString& url, const QVariantMap& args)>;
    static constexpr int kOpenLiveDelayMs = 100;

    explicit SearchViewModel(QObject* parent = nullptr);
    explicit SearchViewModel(ContentBloc* content, QObject* parent = nullptr);
    ~SearchViewModel() override;

    bool findMode() const { return m_findMode; }
    void setFindMode(bool on);
    QString query() const { return m_query; }
    void setQuery(const QString& text);
    int order() const { return m_order; }
    void setOrder(int order);
    ChannelRowsModel* channels() { return &m_channels; }
    ContentRowsModel* movies() { return &m_movies; }
    ContentRowsModel* series() { return &m_series; }
    int area() const { return int(m_area); }
    int index() const { return m_index; }
    bool loading() const;
    bool searching() const { return m_running > 0; }

    // Arrows, Enter, Escape: true when the screen used the key.
    Q_INVOKABLE bool handleKeyboard(int key);
    Q_INVOKABLE bool handleQtKey(int qtKey);
    Q_INVOKABLE void selectItem(int area, int index, bool willScroll = false);
    Q_INVOKABLE void onClickItem(int index, int type = -1);
    // Clears the live selection; in find mode the page closes.
    Q_INVOKABLE void goBack();

    void setPageOpener(PageOpener opener) { m_open = std::move(opener); }
    // Tests: results of this many queries were shown (older ones overtaken are not counted).
    int shownResults() const { return m_shown; }

signals:
    void modeChanged();
    void queryChanged();
    void orderChanged();
    void selectionChanged();
    void loadingChanged();
    void searchingChanged();
    // The view scrolls to the card (when asked) and gives it the keys; area none: the box.
    void focusItem(int area, int index, bool scroll);
    void focusSearchBox();
    // Home mode: the live TV page with the chosen channel; a title's picture for the background.
    void openLive();
    void coverRequested(const QString& address);
    // Find mode: the page closes.
    void closeRequested();

private:
    struct Results {
        QList<ChannelPtr> channels;
        QList<ContentPtr> movies;
        QList<ContentPtr> series;
        bool done = false;
    };
    static Results compute(const QList<ChannelPtr>& channels, const QList<ContentPtr>& movies,
                           const QList<ContentPtr>& series, const QString& query, int order, bool findMode,
                           const std::atomic<quint64>& latest, quint64 generation);
    void refresh();
    QCoro::Task<> run(quint64 generation);
    void goToDetail(ContentsType area, int index, bool pinGiven = false);
    int rowSize(ContentsType area) const;
    // The next row with results below (step 1) or above (step -1); none when there is no such row.
    ContentsType rowAfter(ContentsType from, int step) const;
    void onState();

    QPointer<ContentBloc> m_content;
    ChannelRowsModel m_channels;
    ContentRowsModel m_movies;
    ContentRowsModel m_series;
    bool m_findMode = false;
    // Find mode, until the user acts: the first title found takes the highlight.
    bool m_focusFirstFound = false;
    QString m_query;
    int m_order = 0;
    ContentsType m_area = ContentsType::none;
    int m_index = -1;
    bool m_wasLoading = false;
    int m_running = 0;
    int m_shown = 0;
    std::shared_ptr<std::atomic<quint64>> m_generation = std::make_shared<std::atomic<quint64>>(0);
    PageOpener m_open;
};

}  // namespace orvane
