/*
 * Keeps the catch-up page's state in one of two forms. With a channel, it loads that channel's
 * programmes at once. Without one, it lists the unlocked categories that hold archived channels,
 * then that category's archived channels, and loads the first channel's programmes. Loaded
 * programmes are grouped into days by the local date of their start. One day's list is published
 * to the content bloc, the same list the player's selected index counts into, and turned into row
 * maps for QML. A ticket counter drops answers for channels no longer chosen, m_passNeeded keeps
 * the browse form rebuilding on each bloc state until it finds categories, and adult choices go
 * through the PIN.
 */
#include "ReplyViewModel.h"

#include "blocs/content/ContentBloc.h"
#include "l10n/TextFormats.h"
#include "models/AdultContent.h"
#include "models/ProgramText.h"
#include "repositories/content/ContentRepository.h"
#include "repositories/storage/StorageRepository.h"
#include "repositories/util/UtilRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "views/channels/ParentalCheck.h"
#include "views/shell/Shell.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QTimer>

#include <exception>

namespace orvane {

namespace {

// Surrounding spaces are ignored: " 1700 " gives 1700, while "12a" or an empty text gives nullopt.
std::optional<qint64> seconds(const QString& text) {
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

}  // namespace

// A non-null channel alone chooses the single-channel form. The locked categories are read only
// when storage has a data store, and stay empty otherwise.
ReplyViewModel::ReplyViewModel(ContentBloc* content, ChannelPtr channel, QObject* parent)
    : QObject(parent), m_content(content), m_single(channel != nullptr), m_channel(std::move(channel)) {
    if (auto storage = service<StorageRepository>(); storage && storage->hasDataStore())
        m_lockedIds = storage->getLockedCategories(ContentsType::channel);
    if (m_content) connect(m_content, &ContentBloc::stateChanged, this, &ReplyViewModel::onStateChanged);
    if (m_single) {
        // Asked once per page: a day without programmes does not ask again.
        m_passNeeded = false;
        loadProgram();
    } else {
        refresh();
    }
}

ReplyViewModel::~ReplyViewModel() = default;

// Example: start 1000, stop 6400 is 5400 s, or 90 min, giving "1h 30min". Exactly 3600 s gives "1h
// " with its space, and under a minute gives an empty text, as do unparsable times or a stop
// before the start.
QString ReplyViewModel::lengthText(const QString& start, const QString& stop) {
    const auto from = seconds(start);
    const auto to = seconds(stop);
    if (!from || !to || *to < *from) return {};
    const qint64 minutes = (*to - *from) / 60;
    QString out;
    if (minutes >= 60) out += QString::number(minutes / 60) + QStringLiteral("h ");
    if (minutes % 60 >= 1) out += QString::number(minutes % 60) + QStringLiteral("min");
    return out;
}

// Local time, so two starts on the same local day give equal strings, which the day grouping
// relies on.
QString ReplyViewModel::dayOf(qint64 seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd"));
}

// A non-zero m_now pins the clock; 0 means the real time.
qint64 ReplyViewModel::now() const {
    return m_now ? m_now : QDateTime::currentSecsSinceEpoch();
}

void ReplyViewModel::onStateChanged() {
    if (!m_single && m_passNeeded) refresh();
}

// changed goes out even when nothing was rebuilt.
void ReplyViewModel::refresh() {
    if (!m_single && m_passNeeded && m_content) getContentData();
    emit changed();
}

// Categories keep the bloc's order and stay only if not locked and holding at least one archived
// channel. The first rebuild selects category 0; a kept index past the new count lists no
// channels.
void ReplyViewModel::getContentData() {
    const ContentState& state = m_content->state();
    QSet<QString> withArchive;
    for (const ChannelPtr& c : state.channels)
        if (c->tvArchived) withArchive.insert(c->categoryId());
    const QSet<QString> locked(m_lockedIds.cbegin(), m_lockedIds.cend());
    m_categories.clear();
    for (const CategoryPtr& c : state.channelCategories)
        if (!locked.contains(c->id) && withArchive.contains(c->id)) m_categories.append(c);

    if (m_selectedCategory == -1 && !m_categories.isEmpty()) m_selectedCategory = 0;
    m_channels.clear();
    if (m_selectedCategory >= 0 && m_selectedCategory < m_categories.size()) {
        const QString id = m_categories[m_selectedCategory]->id;
        for (const ChannelPtr& c : state.channels)
            if (c->tvArchived && c->textIs(ChannelModel::CategoryId, id)) m_channels.append(c);
    }
    // With nothing to list yet (the catalogue may still be loading), the next state tries again.
    m_passNeeded = m_categories.isEmpty();
    m_categoryRows.setRows(makeCategoryRows());
    m_channelRows.setChannels(m_channels);
    // Each rebuild that finds channels jumps back to the first one and loads its programmes.
    if (!m_channels.isEmpty()) {
        m_selectedChannel = 0;
        m_channel = m_channels.first();
        loadProgram();
    } else {
        m_loading = false;
    }
}

// The channel is copied so a later selection cannot change which channel this load asks for. Any
// later load, or a category change, bumps the ticket and makes this answer be dropped.
QCoro::Task<> ReplyViewModel::loadProgram() {
    const ChannelPtr channel = m_channel;
    if (!channel) {
        m_loading = false;
        emit changed();
        co_return;
    }
    const quint64 ticket = ++m_loadTicket;
    QPointer<ReplyViewModel> self(this);
    m_loading = true;
    ++m_requests;
    std::optional<QList<ProgramPtr>> programs;
    if (auto repo = service<ContentRepository>()) {
        const ContentRepository::Programs answer = co_await repo->getPrograms(channel->id(), true);
        programs = answer.programs;
    }
    // The page went, or another channel was chosen meanwhile.
    if (!self || ticket != m_loadTicket) co_return;
    // No repository gives no answer: loading ends and the old lists stay.
    if (!programs) {
        m_loading = false;
        emit changed();
        co_return;
    }
    m_allPrograms = *programs;
    m_programDays.clear();
    m_days.clear();
    // m_programDays runs parallel to m_allPrograms, index for index. A start that does not parse
    // gets an empty day, so that programme shows only through the on-air rule. Days are kept in
    // the order first met.
    for (const ProgramPtr& p : m_allPrograms) {
        const auto start = seconds(p->start);
        const QString day = start ? dayOf(*start) : QString();
        m_programDays.append(day);
        if (!day.isEmpty() && !m_days.contains(day)) m_days.append(day);
    }
    // Today is selected if it has programmes; otherwise m_selectedDay keeps its value, for example
    // 0 after a channel change.
    const qsizetype today = m_days.indexOf(dayOf(now()));
    if (today >= 0) m_selectedDay = int(today);
    showDay(true);
    publishPrograms();
    programListsMoved();
    m_loading = false;
    emit changed();
    // Example: a selected day of 7 asks, after 100 ms, for the day strip to scroll to 3.
    if (m_selectedDay > 4) {
        const int day = m_selectedDay;
        QTimer::singleShot(100, this, [this, day] { emit scrollDaysTo(day - 3); });
    }
}

// With withOnAir, a programme running now also joins the list: one started yesterday at 23:30 and
// still on shows on today's list. The check is strict, so a programme starting exactly now is left
// out.
void ReplyViewModel::showDay(bool withOnAir) {
    m_programs.clear();
    const QString day =
        m_selectedDay >= 0 && m_selectedDay < m_days.size() ? m_days[m_selectedDay] : QString();
    const qint64 t = now();
    for (qsizetype i = 0; i < m_allPrograms.size(); ++i) {
        const ProgramPtr& p = m_allPrograms[i];
        bool take = !day.isEmpty() && m_programDays[i] == day;
        if (!take && withOnAir) {
            const auto start = seconds(p->start);
            const auto stop = seconds(p->stop);
            take = start && stop && *start < t && t < *stop;
        }
        if (take) m_programs.append(p);
    }
}

// While loading, the text stays empty even with no programmes.
QString ReplyViewModel::emptyText() const {
    return !m_loading && m_programs.isEmpty() ? qtTrId("no_archive") : QString();
}

void ReplyViewModel::publishPrograms() {
    if (m_content) m_content->updatePrograms(m_programs);
}

void ReplyViewModel::clearPrograms() {
    m_allPrograms.clear();
    m_programDays.clear();
    m_programs.clear();
    m_days.clear();
    programListsMoved();
}

void ReplyViewModel::programListsMoved() {
    m_programRows.clear();
    m_programRows.reserve(m_programs.size());
    for (const ProgramPtr& p : m_programs) m_programRows.append(programMap(p));
    emit programsChanged();
}

// Picking a day shows only that day and moves the selection to its first programme, or to -1 when
// the day is empty.
void ReplyViewModel::selectDay(int index) {
    if (index < 0 || index >= m_days.size()) return;
    m_selectedDay = index;
    showDay(false);
    m_selectedProgram = m_programs.isEmpty() ? -1 : 0;
    publishPrograms();
    programListsMoved();
    emit changed();
}

// An adult category title asks for the PIN; the selection happens only after a correct PIN and
// only if the page still exists.
void ReplyViewModel::selectCategory(int index) {
    if (m_single || index < 0 || index >= m_categories.size()) return;
    parental::afterPin(AdultContent::isAdult(m_categories[index]->title), this,
                       [index](ReplyViewModel* self) { self->applyCategorySelection(index); });
}

void ReplyViewModel::applyCategorySelection(int index) {
    m_selectedCategory = index;
    m_selectedChannel = 0;
    m_selectedDay = 0;
    m_selectedProgram = -1;
    m_categoryActive = true;
    ++m_loadTicket;  // an answer still on its way belongs to the old channel
    clearPrograms();
    // Setting m_passNeeded makes the refresh below rebuild the channel list for the new category.
    m_passNeeded = true;
    if (m_content) m_content->selectChannel(true, index);
    refresh();
    // The scroll and focus requests go out 200 ms later, after the rebuilt rows are published.
    QTimer::singleShot(200, this, [this, index] {
        emit scrollChannelsToTop();
        emit focusCategoryRow(index);
    });
}

void ReplyViewModel::selectChannelRow(int index) {
    if (m_single || index < 0 || index >= m_channels.size()) return;
    const CategoryPtr current = m_selectedCategory >= 0 && m_selectedCategory < m_categories.size()
                                    ? m_categories[m_selectedCategory]
                                    : nullptr;
    const QList<CategoryPtr> all = m_content ? m_content->state().channelCategories : QList<CategoryPtr>();
    // The category the row was chosen from goes along, so channels inside an adult category
    // already opened ask for no second PIN.
    parental::afterPin(parental::channelNeedsPin(all, current, *m_channels[index]), this,
                       [index](ReplyViewModel* self) { self->applyChannelSelection(index); });
}

void ReplyViewModel::applyChannelSelection(int index) {
    // Bounds are checked again because the channel list can be rebuilt while the PIN is asked for.
    if (index < 0 || index >= m_channels.size()) return;
    m_categoryActive = false;
    m_selectedChannel = index;
    m_channel = m_channels[index];
    m_loading = true;
    clearPrograms();
    m_selectedDay = 0;
    m_selectedProgram = 0;
    emit changed();
    loadProgram();
}

// Pointing at the already selected programme sends no changed.
void ReplyViewModel::pointProgram(int index) {
    if (index < 0 || index >= m_programs.size() || index == m_selectedProgram) return;
    m_selectedProgram = index;
    emit changed();
}

void ReplyViewModel::clickProgram(int index) {
    if (index < 0 || index >= m_programs.size()) return;
    // The bloc's selection moves at once; the archive check and the play follow 50 ms later, using
    // the programme and channel captured at the click.
    if (m_content) m_content->selectProgram(index);
    const ProgramPtr program = m_programs[index];
    const ChannelPtr channel = m_channel;
    QTimer::singleShot(50, this, [this, program, channel] {
        if (!program->hasArchive) {
            if (auto shell = service<Shell>())
                shell->showToast(QStringLiteral("Unavailable to play the program"));
            return;
        }
        // m_playAllowed latches: one play request goes out, and further clicks do nothing until
        // playerClosed sets it again.
        if (!m_playAllowed || !channel) return;
        m_playAllowed = false;
        emit changed();
        emit playRequested(channel->id());
    });
}

void ReplyViewModel::playerClosed() {
    if (m_playAllowed) return;
    m_playAllowed = true;
    emit changed();
}

void ReplyViewModel::goBack() {
    // The browse form moved the shared live selection with its own rows, so it resets it. The
    // single-channel form never touched it, and the live page under it still shows that selection.
    if (m_single) {
        emit closeRequested();
        return;
    }
    if (m_content) m_content->clearSearch(true);
}

QVariantList ReplyViewModel::makeCategoryRows() const {
    QVariantList out;
    if (!m_content) return out;
    QHash<QString, int> perCategory;
    // Example: three archived channels in category "5" give that row a count of 3.
    for (const ChannelPtr& c : m_content->state().channels)
        if (c->tvArchived) ++perCategory[c->categoryId()];
    for (const CategoryPtr& c : m_categories)
        out.append(QVariantMap{{QStringLiteral("id"), c->id},
                               {QStringLiteral("title"), c->title},
                               {QStringLiteral("count"), perCategory.value(c->id)}});
    return out;
}

QVariantMap ReplyViewModel::channelMap() const {
    if (!m_channel) return {};
    return QVariantMap{{QStringLiteral("id"), m_channel->id()},
                       {QStringLiteral("title"), m_channel->title()},
                       {QStringLiteral("icon"), m_channel->icon()}};
}

QVariantMap ReplyViewModel::programMap(const ProgramPtr& program) const {
    if (!program) return {};
    // Without the util repository a fixed pattern is used; times that do not parse become empty
    // texts.
    const QString pattern = m_util ? m_util->getTimeFormat(true) : QStringLiteral("MMM dd . HH:mm");
    const auto time = [&pattern](const QString& text) {
        const auto s = seconds(text);
        return s ? TextFormats::formatTime(QDateTime::fromSecsSinceEpoch(*s), pattern) : QString();
    };
    return QVariantMap{
        {QStringLiteral("start"), time(program->start)},
        {QStringLiteral("stop"), time(program->stop)},
        {QStringLiteral("length"), lengthText(program->start, program->stop)},
        {QStringLiteral("title"), ProgramText::guideText(program->title, program->plainText)},
        {QStringLiteral("description"), ProgramText::guideText(program->description, program->plainText)},
        {QStringLiteral("hasArchive"), program->hasArchive}};
}

QVariantMap ReplyViewModel::detailMap() const {
    if (m_programs.isEmpty()) return {};
    // A selection out of range, such as -1, falls back to the first programme.
    const int i = m_selectedProgram >= 0 && m_selectedProgram < m_programs.size() ? m_selectedProgram : 0;
    return programMap(m_programs[i]);
}

}  // namespace orvane
