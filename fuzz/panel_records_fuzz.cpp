// Arbitrary bytes as a panel answer: when they parse as a JSON array, every object in it goes
// through the panel builders and the fromJson of every record kind. A wrong-typed value may only
// end in RecordError.
#include "models/CastModel.h"
#include "models/PanelRecords.h"
#include "models/RecordJson.h"

#include <simdjson.h>

#include <cstdint>

using namespace orvane;

namespace {

template <typename Build>
void attempt(Build build) {
    try {
        const auto record = build();
        (void)toJson(*record);
    } catch (const RecordError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static simdjson::dom::parser parser;
    static const ViewingLists none;
    static const QString imageBase = QStringLiteral("https://images.example");
    simdjson::dom::element document;
    if (parser.parse(reinterpret_cast<const char*>(data), size).get(document)) return 0;
    simdjson::dom::array entries;
    if (document.get_array().get(entries)) return 0;
    for (simdjson::dom::element entry : entries) {
        simdjson::dom::object object;
        if (entry.get_object().get(object)) continue;
        const DomMap map(object);
        attempt([&] { return PanelRecords::category(map); });
        attempt([&] { return PanelRecords::content(map, ContentsType::movie, none); });
        attempt([&] { return PanelRecords::content(map, ContentsType::series, none); });
        attempt([&] { return PanelRecords::channel(map, none); });
        attempt([&] { return ChannelModel::fromJson(map); });
        attempt([&] { return ContentModel::fromJson(map); });
        attempt([&] { return CategoryModel::fromJson(map); });
        attempt([&] { return SeasonModel::fromJson(map); });
        attempt([&] { return EpisodModel::fromJson(map); });
        attempt([&] { return ProgramModel::fromJson(map); });
        attempt([&] { return CastModel::fromJson(map, imageBase); });
        attempt([&] { return CastMovieModel::fromJson(map, imageBase); });
    }
    return 0;
}
