#pragma once

#include "CompactTexts.h"
#include "JsonMap.h"
#include "ProgramModel.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <QUtf8StringView>

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace orvane {

class RecordPool;

// What an M3U entry says about its channel besides the address: the guide keys, catch-up and
// the options its stream is opened with. Made from the channel record when asked for.
struct M3uChannelInfo {
    QString tvgId;
    QString tvgName;
    double shiftHours = 0;  // tvg-shift, or the playlist's
    QString catchupType;    // "default", "append", "shift" or "flussonic"; empty: no catch-up
    int catchupDays = 0;
    QString catchupSource;
    QString userAgent;  // empty: the application's
    QString referrer;
    QList<std::pair<QString, QString>> headers;  // other request headers
    QString streamUrl;                           // the address without its "|Name=value" options
};

// The texts of a channel record.
struct ChannelFields {
    enum Field {
        Id,
        Title,
        Icon,
        Extension,
        CategoryId,
        M3uUrl,
        // From an M3U entry (see M3uChannelInfo); empty for panel channels.
        TvgId,
        TvgName,
        CatchupType,
        CatchupSource,
        UserAgent,
        Referrer,
        StreamUrl,
        Headers,  // name and value of each request header, each text followed by '\0'
        FieldCount
    };
};

// A live channel. A playlist holds hundreds of thousands of these, so the texts (the M3U entry's
// included) are compact (CompactTexts).
class ChannelModel : public ChannelFields, public CompactTexts<ChannelModel, ChannelFields::FieldCount> {
public:
    ChannelModel() = default;
    ChannelModel(const ChannelModel& other);
    ChannelModel(ChannelModel&& other) noexcept;
    ChannelModel& operator=(const ChannelModel& other);
    ChannelModel& operator=(ChannelModel&& other) noexcept;
    ~ChannelModel();

    QString id() const { return text(Id); }
    QString title() const { return text(Title); }
    QString icon() const { return text(Icon); }
    QString extension() const { return text(Extension); }
    QString categoryId() const { return text(CategoryId); }
    QString m3uUrl() const { return text(M3uUrl); }

    void setId(const QString& v) { setText(Id, v); }
    void setTitle(const QString& v) { setText(Title, v); }
    void setIcon(const QString& v) { setText(Icon, v); }
    void setExtension(const QString& v) { setText(Extension, v); }
    void setCategoryId(const QString& v) { setText(CategoryId, v); }
    void setM3uUrl(const QString& v) { setText(M3uUrl, v); }

    // The stored bytes, valid until a text is set. The stream address and the guide name are often
    // parts of other texts and kept only there.
    QUtf8StringView utf8(Field f) const;
    using CompactTexts::setTexts;
    void setTexts(const Utf8Texts& utf8, RecordPool* pool = nullptr);

    // M3U playlists only: whether the entry said more than its address, and what it said.
    bool hasM3u() const { return m_hasM3u; }
    std::optional<M3uChannelInfo> m3u() const;
    void setM3u(const M3uChannelInfo& info);
    void clearM3u();
    // The parser's way: the texts are set with setTexts, the numbers here.
    void setM3uNumbers(double shiftHours, int catchupDays);
    double shiftHours() const { return m_shiftHours; }
    int catchupDays() const { return m_catchupDays; }

    // The guide the live screen got for this channel: up to ten programmes from the one on air,
    // and that one. Few channels ever get one, so it lives in a table beside the records rather
    // than in each of them; a record's entry goes with the record and is copied with it.
    std::optional<QList<ProgramPtr>> programs() const;
    ProgramPtr currentProgram() const;
    // No programmes and no current one: the channel has no guide again.
    void setGuide(std::optional<QList<ProgramPtr>> programs, ProgramPtr currentProgram);

    bool tvArchived = false;
    bool liked = false;
    bool watched = false;

    static std::shared_ptr<ChannelModel> fromJson(const JsonMap& map);

private:
    double m_shiftHours = 0;
    int m_catchupDays = 0;
    bool m_hasM3u = false;
    // The stream address is the channel address up to its first '|', and is not stored twice.
    bool m_streamInAddress = false;
    bool m_hasGuide = false;  // an entry in the guide table
};
using ChannelPtr = std::shared_ptr<ChannelModel>;

}  // namespace orvane
