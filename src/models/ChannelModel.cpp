/*
 * Implements the channel record on top of CompactTexts, with all texts in one UTF-8 block. Two
 * texts are often left out of the block. A stream address equal to the channel address up to '|'
 * is not stored, and a guide name equal to the title is replaced by a bit in the block's first
 * byte. Guides sit in a process-wide table keyed by record address and guarded by a mutex, so the
 * copy, move and destructor paths carry or drop that entry by hand. The M3U details live in the
 * fields from TvgId on and are unpacked by m3u().
 */
#include "ChannelModel.h"

#include "Utf8Block.h"

#include <QByteArray>
#include <QHash>

#include <mutex>
#include <utility>

namespace orvane {

namespace {

constexpr int kChannelFields = ChannelModel::FieldCount;
// The guide name is nearly always the title: stored once, and the block says so.
constexpr char kNameIsTitle = utf8block::kOwnBits;

std::string_view addressPart(std::string_view address) {
    return address.substr(0, std::min(address.find('|'), address.size()));
}

// The live screen's guides, by record. Records are made and dropped on worker threads too.
struct Guide {
    std::optional<QList<ProgramPtr>> programs;
    ProgramPtr current;
};
std::mutex guideMutex;
// Keyed by the record's address, so an entry holds only while the record stays at that address.
// The static table is built on first use.
QHash<const ChannelModel*, Guide>& guideTable() {
    static QHash<const ChannelModel*, Guide> table;
    return table;
}

// The guide follows a record that moves to another address.
void moveGuide(ChannelModel& from, ChannelModel& to) {
    // Both values are read before the source is cleared, because clearing removes the table entry
    // they come from.
    std::optional<QList<ProgramPtr>> programs = from.programs();
    ProgramPtr current = from.currentProgram();
    from.setGuide(std::nullopt, nullptr);
    to.setGuide(std::move(programs), std::move(current));
}

}  // namespace

ChannelModel::ChannelModel(const ChannelModel& other)
    : CompactTexts(other),
      tvArchived(other.tvArchived),
      liked(other.liked),
      watched(other.watched),
      m_shiftHours(other.m_shiftHours),
      m_catchupDays(other.m_catchupDays),
      m_hasM3u(other.m_hasM3u),
      m_streamInAddress(other.m_streamInAddress) {
    // The copy gets its own table entry holding the same programme pointers.
    if (other.m_hasGuide) setGuide(other.programs(), other.currentProgram());
}

ChannelModel::ChannelModel(ChannelModel&& other) noexcept
    : CompactTexts(std::move(other)),
      tvArchived(other.tvArchived),
      liked(other.liked),
      watched(other.watched),
      m_shiftHours(other.m_shiftHours),
      m_catchupDays(other.m_catchupDays),
      m_hasM3u(other.m_hasM3u),
      m_streamInAddress(other.m_streamInAddress) {
    // The entry moves from other's address to this one, and other is left with no guide.
    if (other.m_hasGuide) moveGuide(other, *this);
}

ChannelModel& ChannelModel::operator=(const ChannelModel& other) {
    // Copies into a temporary and then move-assigns, so the guide entry goes through the move
    // path.
    if (this != &other) *this = ChannelModel(other);
    return *this;
}

ChannelModel& ChannelModel::operator=(ChannelModel&& other) noexcept {
    if (this == &other) return *this;
    CompactTexts::operator=(std::move(other));
    tvArchived = other.tvArchived;
    liked = other.liked;
    watched = other.watched;
    // This record's own entry is dropped first, so a source without a guide leaves none behind
    // here.
    if (m_hasGuide) setGuide(std::nullopt, nullptr);
    if (other.m_hasGuide) moveGuide(other, *this);
    m_shiftHours = other.m_shiftHours;
    m_catchupDays = other.m_catchupDays;
    m_hasM3u = other.m_hasM3u;
    m_streamInAddress = other.m_streamInAddress;
    return *this;
}

ChannelModel::~ChannelModel() {
    // Without this, the table would keep an entry for a freed address, and a later record at the
    // same address could read it.
    if (m_hasGuide) setGuide(std::nullopt, nullptr);
}

std::optional<QList<ProgramPtr>> ChannelModel::programs() const {
    // Records without a guide return here without taking the mutex.
    if (!m_hasGuide) return std::nullopt;
    std::lock_guard lock(guideMutex);
    return guideTable().value(this).programs;
}

ProgramPtr ChannelModel::currentProgram() const {
    if (!m_hasGuide) return nullptr;
    std::lock_guard lock(guideMutex);
    return guideTable().value(this).current;
}

void ChannelModel::setGuide(std::optional<QList<ProgramPtr>> programs, ProgramPtr currentProgram) {
    // Clearing a record that has no guide takes no lock. An empty list, unlike nullopt, still
    // counts as a guide.
    if (!m_hasGuide && !programs && !currentProgram) return;
    std::lock_guard lock(guideMutex);
    m_hasGuide = programs || currentProgram;
    if (m_hasGuide)
        guideTable().insert(this, Guide{std::move(programs), std::move(currentProgram)});
    else
        guideTable().remove(this);
}

QUtf8StringView ChannelModel::utf8(Field f) const {
    if (f == StreamUrl && m_streamInAddress) {
        const std::string_view t = addressPart(stored(M3uUrl));
        return QUtf8StringView(t.data(), qsizetype(t.size()));
    }
    // When the first byte of the block carries the flag, the guide name is served from the title.
    if (f == TvgName && block() && (block()[0] & kNameIsTitle)) f = Title;
    const std::string_view t = stored(f);
    return QUtf8StringView(t.data(), qsizetype(t.size()));
}

void ChannelModel::setTexts(const Utf8Texts& utf8, RecordPool* pool) {
    Utf8Texts texts = utf8;
    const bool inAddress = !texts[StreamUrl].empty() && texts[StreamUrl] == addressPart(texts[M3uUrl]);
    if (inAddress) texts[StreamUrl] = {};
    const bool nameIsTitle = !texts[TvgName].empty() && texts[TvgName] == texts[Title];
    if (nameIsTitle) texts[TvgName] = {};
    char* block = utf8block::make(texts.data(), kChannelFields, pool);
    // The flag is written into the block's first byte after make has built the block.
    if (nameIsTitle) block[0] |= kNameIsTitle;
    replaceBlock(block);
    m_streamInAddress = inAddress;
}

std::optional<M3uChannelInfo> ChannelModel::m3u() const {
    if (!m_hasM3u) return std::nullopt;
    M3uChannelInfo info;
    info.tvgId = text(TvgId);
    info.tvgName = text(TvgName);
    info.shiftHours = m_shiftHours;
    info.catchupType = text(CatchupType);
    info.catchupDays = m_catchupDays;
    info.catchupSource = text(CatchupSource);
    info.userAgent = text(UserAgent);
    info.referrer = text(Referrer);
    info.streamUrl = text(StreamUrl);
    const QUtf8StringView headers = utf8(Headers);
    // Headers holds name, '\0', value, '\0' in turn, and each pass reads one pair. A trailing name
    // with no value gets an empty value.
    for (qsizetype at = 0; at < headers.size();) {
        const auto next = [&] {
            qsizetype end = at;
            while (end < headers.size() && headers.data()[end] != '\0') ++end;
            const QString t = QString::fromUtf8(headers.data() + at, end - at);
            at = end + 1;
            return t;
        };
        QString name = next();
        QString value = next();
        info.headers.append({std::move(name), std::move(value)});
    }
    return info;
}

void ChannelModel::setM3u(const M3uChannelInfo& info) {
    Texts texts;
    // Fields before TvgId are kept, and every M3U field is rebuilt from info.
    for (int i = 0; i < TvgId; ++i) texts[size_t(i)] = text(Field(i));
    texts[TvgId] = info.tvgId;
    texts[TvgName] = info.tvgName;
    texts[CatchupType] = info.catchupType;
    texts[CatchupSource] = info.catchupSource;
    texts[UserAgent] = info.userAgent;
    texts[Referrer] = info.referrer;
    texts[StreamUrl] = info.streamUrl;
    // QChar() is U+0000, which UTF-8 encodes as one zero byte, the separator that m3u() splits on.
    for (const auto& [name, value] : info.headers) texts[Headers] += name + QChar() + value + QChar();
    // This goes through ChannelModel::setTexts, so the address and title savings apply here too.
    setTexts(texts);
    setM3uNumbers(info.shiftHours, info.catchupDays);
}

void ChannelModel::clearM3u() {
    Texts texts;
    for (int i = 0; i < TvgId; ++i) texts[size_t(i)] = text(Field(i));
    // The default-constructed Texts leaves every M3U field empty.
    setTexts(texts);
    m_shiftHours = 0;
    m_catchupDays = 0;
    m_hasM3u = false;
}

// Setting these numbers also marks the record as having M3U data. The parser calls this after
// setTexts.
void ChannelModel::setM3uNumbers(double shiftHours, int catchupDays) {
    m_shiftHours = shiftHours;
    m_catchupDays = catchupDays;
    m_hasM3u = true;
}

}  // namespace orvane
