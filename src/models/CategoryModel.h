/*
 * Declares the category record, an id and a title, which is built from a JSON map or directly with
 * make.
 */
#pragma once

#include "JsonMap.h"

#include <QString>

#include <memory>

namespace orvane {

struct CategoryModel {
    QString id;
    QString title;

    static std::shared_ptr<CategoryModel> fromJson(const JsonMap& map);
    // Wraps the two texts in a shared record without any parsing.
    static std::shared_ptr<CategoryModel> make(QString id, QString title) {
        return std::make_shared<CategoryModel>(CategoryModel{std::move(id), std::move(title)});
    }
};
using CategoryPtr = std::shared_ptr<CategoryModel>;

}  // namespace orvane
