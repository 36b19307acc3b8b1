#pragma once

#include "JsonMap.h"

#include <QString>
#include <QStringView>
#include <QUtf8StringView>

#include <array>
#include <memory>
#include <string_view>

namespace orvane {

class RecordPool;

// One episode of a series. A playlist's series bring tens of thousands of these, so the texts live
// together as UTF-8 in one allocation and become QString when read, as in ContentModel. Texts are
// meant to be set once, all together: setting one alone rebuilds the allocation.
class EpisodModel {
public:
    enum Field { Id, SeriesId, Title, Icon, Season, Extension, Duration, Overview, M3uUrl, FieldCount };
    using Utf8Texts = std::array<std::string_view, FieldCount>;
    using Texts = std::array<QString, FieldCount>;

    EpisodModel() = default;
    EpisodModel(const EpisodModel& other);
    EpisodModel(EpisodModel&& other) noexcept;
    EpisodModel& operator=(const EpisodModel& other);
    EpisodModel& operator=(EpisodModel&& other) noexcept;
    ~EpisodModel();

    QString id() const { return text(Id); }
    QString seriesId() const { return text(SeriesId); }
    QString title() const { return text(Title); }
    QString icon() const { return text(Icon); }
    QString season() const { return text(Season); }
    QString extension() const { return text(Extension); }
    QString duration() const { return text(Duration); }  // seconds as text
    QString overview() const { return text(Overview); }
    QString m3uUrl() const { return text(M3uUrl); }

    void setId(const QString& v) { setText(Id, v); }
    void setSeriesId(const QString& v) { setText(SeriesId, v); }
    void setTitle(const QString& v) { setText(Title, v); }
    void setIcon(const QString& v) { setText(Icon, v); }
    void setSeason(const QString& v) { setText(Season, v); }
    void setExtension(const QString& v) { setText(Extension, v); }
    void setDuration(const QString& v) { setText(Duration, v); }
    void setOverview(const QString& v) { setText(Overview, v); }
    void setM3uUrl(const QString& v) { setText(M3uUrl, v); }

    QString text(Field f) const;
    // The stored bytes, valid until a text is set.
    QUtf8StringView utf8(Field f) const;
    bool textIs(Field f, QStringView value) const;
    void setText(Field f, QStringView value);
    // pool: where the allocation comes from, for a whole catalogue made at once; null: its own.
    void setTexts(const Utf8Texts& utf8, RecordPool* pool = nullptr);
    void setTexts(const Texts& texts);

    bool liked = false;
    bool watched = false;
    double progress = 0.0;

    static std::shared_ptr<EpisodModel> fromJson(const JsonMap& map);

private:
    char* m_block = nullptr;  // see Utf8Block.h; null when every text is empty
};
using EpisodPtr = std::shared_ptr<EpisodModel>;

}  // namespace orvane
