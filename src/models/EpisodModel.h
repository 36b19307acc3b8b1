/*
 * Declares the episode record: nine texts kept compact and reached by Field index through named
 * getters and setters, plus the liked, watched and progress marks.
 */
#pragma once

#include "CompactTexts.h"
#include "JsonMap.h"

#include <QString>
#include <QStringView>
#include <QUtf8StringView>

#include <array>
#include <memory>
#include <string_view>

namespace orvane {

// Only passed through to setTexts, which gives it to utf8block::make.
class RecordPool;

// The texts of an episode record.
struct EpisodFields {
    // FieldCount ends the enum and sizes the text block, so new fields go before it.
    enum Field { Id, SeriesId, Title, Icon, Season, Extension, Duration, Overview, M3uUrl, FieldCount };
};

// One episode of a series. A playlist's series bring tens of thousands of these, so the texts are
// compact (CompactTexts).
class EpisodModel : public EpisodFields, public CompactTexts<EpisodModel, EpisodFields::FieldCount> {
public:
    QString id() const { return text(Id); }
    QString seriesId() const { return text(SeriesId); }
    QString title() const { return text(Title); }
    QString icon() const { return text(Icon); }
    QString season() const { return text(Season); }
    QString extension() const { return text(Extension); }
    QString duration() const { return text(Duration); }  // seconds as text
    QString overview() const { return text(Overview); }
    QString m3uUrl() const { return text(M3uUrl); }

    // Each setter rebuilds the whole block with all nine texts, so filling a record field by field
    // makes one block per field; setTexts fills them all at once.
    void setId(const QString& v) { setText(Id, v); }
    void setSeriesId(const QString& v) { setText(SeriesId, v); }
    void setTitle(const QString& v) { setText(Title, v); }
    void setIcon(const QString& v) { setText(Icon, v); }
    void setSeason(const QString& v) { setText(Season, v); }
    void setExtension(const QString& v) { setText(Extension, v); }
    void setDuration(const QString& v) { setText(Duration, v); }
    void setOverview(const QString& v) { setText(Overview, v); }
    void setM3uUrl(const QString& v) { setText(M3uUrl, v); }

    // Viewing marks kept outside the text block; copies and moves carry them across.
    bool liked = false;
    bool watched = false;
    double progress = 0.0;

    static std::shared_ptr<EpisodModel> fromJson(const JsonMap& map);
};
using EpisodPtr = std::shared_ptr<EpisodModel>;

}  // namespace orvane
