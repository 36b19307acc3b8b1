#pragma once

#include "models/CategoryModel.h"
#include "models/ChannelModel.h"
#include "models/ProgramModel.h"
#include "repositories/util/UtilRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "views/channels/ChannelRowsModel.h"
#include "views/channels/VariantRowsModel.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace orvane {

class ContentBloc;

// The catch-up page without its looks. Browse form: categories with archive channels, their
// archive channels and the chosen channel's archive by day. Single-channel form: one channel's
// archive only. Whatever programmes are shown are also the catalogue's, because the catch-up
// player plays the catalogue's programme at its selected index.
class ReplyViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool singleChannel READ singleChannel CONSTANT)
    // Lists notify only when they were remade: hovering a programme must not rebuild the grid.
    Q_PROPERTY(orvane::VariantRowsModel* categories READ categoryRows CONSTANT)
    Q_PROPERTY(orvane::ChannelRowsModel* channels READ channelRows CONSTANT)
    Q_PROPERTY(int selectedCategoryIndex READ selectedCategoryIndex NOTIFY changed)
    Q_PROPERTY(int selectedChannelIndex READ selectedChannelIndex NOTIFY changed)
    Q_PROPERTY(QVariantMap channel READ channelMap NOTIFY changed)
    Q_PROPERTY(QStringList days READ days NOTIFY programsChanged)
    Q_PROPERTY(int selectedDayIndex READ selectedDayIndex NOTIFY changed)
    Q_PROPERTY(QVariantList programs READ programsList NOTIFY programsChanged)
    Q_PROPERTY(int selectedProgramIndex READ selectedProgramIndex NOTIFY changed)
    Q_PROPERTY(QVariantMap detail READ detailMap NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool categoryActive READ categoryActive NOTIFY changed)
    Q_PROPERTY(bool playAllowed READ playAllowed NOTIFY changed)
    // Shown in place of the days and programmes when there is no archive to offer.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)

public:
    // Without a channel: the browse form.
    explicit ReplyViewModel(ContentBloc* content, ChannelPtr channel = nullptr, QObject* parent = nullptr);
    ~ReplyViewModel() override;

    // "1h 30min", "45min", "2h "; empty for times that are not whole seconds or run backwards.
    static QString lengthText(const QString& start, const QString& stop);
    // Local date of Unix seconds, "yyyy-MM-dd".
    static QString dayOf(qint64 seconds);

    // Tests pin the clock; 0 is the real one.
    void setNow(qint64 seconds) { m_now = seconds; }
    // Runs the browse form's data pass when one is needed.
    void refresh();
    QCoro::Task<> loadProgram();

    Q_INVOKABLE void selectCategory(int index);
    Q_INVOKABLE void selectChannelRow(int index);
    Q_INVOKABLE void selectDay(int index);
    Q_INVOKABLE void pointProgram(int index);
    Q_INVOKABLE void clickProgram(int index);
    // The player page closed: programmes play again.
    Q_INVOKABLE void playerClosed();
    Q_INVOKABLE void goBack();

    bool singleChannel() const { return m_single; }
    const QList<CategoryPtr>& shownCategories() const { return m_categories; }
    const QList<ChannelPtr>& shownChannels() const { return m_channels; }
    const QList<ProgramPtr>& allPrograms() const { return m_allPrograms; }
    const QList<ProgramPtr>& shownPrograms() const { return m_programs; }
    ChannelPtr chosenChannel() const { return m_channel; }
    int guideRequests() const { return m_requests; }

    QVariantList categoriesList() const { return m_categoryRows.rows(); }
    VariantRowsModel* categoryRows() { return &m_categoryRows; }
    ChannelRowsModel* channelRows() { return &m_channelRows; }
    int selectedCategoryIndex() const { return m_selectedCategory; }
    int selectedChannelIndex() const { return m_selectedChannel; }
    QVariantMap channelMap() const;
    QStringList days() const { return m_days; }
    int selectedDayIndex() const { return m_selectedDay; }
    QVariantList programsList() const { return m_programRows; }
    int selectedProgramIndex() const { return m_selectedProgram; }
    QVariantMap detailMap() const;
    bool loading() const { return m_loading; }
    bool categoryActive() const { return m_categoryActive; }
    bool playAllowed() const { return m_playAllowed; }
    QString emptyText() const;

signals:
    void changed();
    void programsChanged();
    // A programme with archive was clicked while nothing plays: open the player page on it.
    void playRequested(const QString& channelId);
    void closeRequested();
    void scrollChannelsToTop();
    void focusCategoryRow(int row);
    void scrollDaysTo(int index);

private:
    void onStateChanged();
    void getContentData();
    void applyCategorySelection(int index);
    void applyChannelSelection(int index);
    void clearPrograms();
    void showDay(bool withOnAir);
    void publishPrograms();
    // The programme grid and the day tabs were remade.
    void programListsMoved();
    QVariantList makeCategoryRows() const;
    qint64 now() const;
    QVariantMap programMap(const ProgramPtr& program) const;

    QPointer<ContentBloc> m_content;
    std::shared_ptr<UtilRepository> m_util = service<UtilRepository>();  // times in every row
    bool m_single = false;
    QList<CategoryPtr> m_categories;
    QList<ChannelPtr> m_channels;
    VariantRowsModel m_categoryRows;
    ChannelRowsModel m_channelRows;
    QVariantList m_programRows;
    QStringList m_lockedIds;
    int m_selectedCategory = -1;
    int m_selectedChannel = -1;
    ChannelPtr m_channel;
    QList<ProgramPtr> m_allPrograms;
    QStringList m_programDays;  // the day of each of m_allPrograms
    QStringList m_days;
    int m_selectedDay = 0;
    QList<ProgramPtr> m_programs;
    int m_selectedProgram = -1;
    bool m_loading = true;
    bool m_passNeeded = true;
    bool m_categoryActive = true;
    bool m_playAllowed = true;
    quint64 m_loadTicket = 0;
    int m_requests = 0;
    qint64 m_now = 0;
};

}  // namespace orvane
