#pragma once

#include "models/ContentModel.h"
#include "models/DetailInfo.h"
#include "shared/utils/ContentsType.h"
#include "views/widgets/ContentRowsModel.h"

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace orvane {

class ContentBloc;
class ContentRepository;

// The Home entry's page: the newest movies and series in two rows, the header of the highlighted
// one, its picture as the home background, and opening a title's detail page.
class LatestViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::ContentRowsModel* movies READ movies CONSTANT)
    Q_PROPERTY(orvane::ContentRowsModel* series READ series CONSTANT)
    Q_PROPERTY(int area READ area NOTIFY selectionChanged)
    Q_PROPERTY(int index READ index NOTIFY selectionChanged)
    Q_PROPERTY(QVariantMap header READ header NOTIFY headerChanged)
    Q_PROPERTY(int order READ order WRITE setOrder NOTIFY orderChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool keysEnabled READ keysEnabled NOTIFY keysEnabledChanged)

public:
    static constexpr int kRowLength = 40;
    static constexpr int kDetailDelayMs = 400;

    // Opens a page and calls back once it has closed; the application root by default.
    using PageOpener =
        std::function<void(const QString& url, const QVariantMap& args, std::function<void()> closed)>;

    explicit LatestViewModel(QObject* parent = nullptr);
    LatestViewModel(ContentBloc* content, std::shared_ptr<ContentRepository> repository,
                    QObject* parent = nullptr);

    ContentRowsModel* movies() { return &m_movies; }
    ContentRowsModel* series() { return &m_series; }
    int area() const { return int(m_area); }
    int index() const { return m_index; }
    QVariantMap header() const;
    int order() const { return m_order; }
    void setOrder(int order);
    bool loading() const;
    bool keysEnabled() const { return m_keysEnabled; }

    // Arrow keys, Enter: true when the page used the key. Left out of the first poster is not
    // used, so the home screen takes it to the menu.
    Q_INVOKABLE bool handleKeyboard(int key);
    Q_INVOKABLE bool handleQtKey(int qtKey);
    // The pointer over a poster (no scrolling) or a move by keys.
    Q_INVOKABLE void selectItem(int area, int index, bool willScroll = false);
    // A click on a poster, or Enter on the highlighted one.
    Q_INVOKABLE void onClickItem(int index, int type = -1);
    // The first poster when there is one (the screen's first focus).
    Q_INVOKABLE void focusFirst();

    void setPageOpener(PageOpener opener) { m_open = std::move(opener); }
    // Tests: the header's detail requests so far.
    int detailRequests() const { return m_detailRequests; }

signals:
    void selectionChanged();
    void headerChanged();
    void orderChanged();
    void loadingChanged();
    void keysEnabledChanged();
    // The view scrolls the row to the poster (when asked) and gives it the keys.
    void focusItem(int area, int index, bool scroll);
    // The home screen's background follows the highlighted title.
    void coverRequested(const QString& address);

private:
    void onState();
    void getContentData();
    const QList<ContentPtr>& listOf(ContentsType area) const;
    QCoro::Task<> loadDetails(ContentsType area, ContentPtr record);
    void goToDetail(ContentsType area, const ContentPtr& record);

    QPointer<ContentBloc> m_content;
    std::shared_ptr<ContentRepository> m_repository;
    ContentRowsModel m_movies;
    ContentRowsModel m_series;
    ContentsType m_area = ContentsType::none;
    int m_index = -1;
    int m_order = 0;
    bool m_refresh = true;
    bool m_keysEnabled = true;
    bool m_wasLoading = false;
    QString m_headerTitle;
    QString m_headerImage;
    QString m_headerId;  // the record the header shows; late answers for others are dropped
    DetailInfo m_details;
    QTimer m_detailTimer;
    ContentPtr m_pendingDetail;
    ContentsType m_pendingArea = ContentsType::none;
    int m_detailRequests = 0;
    PageOpener m_open;
};

}  // namespace orvane
